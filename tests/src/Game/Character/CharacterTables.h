/*
 * Short builders that fill a test profile's balance tables and make gear records, so a test can
 * state its numbers in one line.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Data/Gear/GearAbilitiesOption.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "support/TestProfile.h"

namespace charactertables {

using namespace quorvex;

// Each growth entry is a level range and the amount added per level; with none, the value is the
// same at every level.
inline BaseGearLevelsData Table(float baseValue, std::vector<IntervalsData> growth = {}) {
    BaseGearLevelsData table;
    table.baseValue = baseValue;
    table.baseValueAdditionIntervals = std::move(growth);
    return table;
}

// Stores one entry per model, so all its rarities belong in one call. isAttack decides whether the
// value feeds attack or health.
inline void Levels(support::CharacterTables& tables, const std::string& model, bool isAttack,
                   std::vector<std::pair<GearRarityType, BaseGearLevelsData>> rarities) {
    GearLevelsData levels;
    levels.isAttack = isAttack;
    // The binding is non-const so that the tables can be moved out.
    for (auto& [rarity, table] : rarities) levels.gearLevels.Set(rarity, std::move(table));
    tables.gearLevels->gearLevelDatas.Set(model, std::move(levels));
}

// PlusAttack 10 means ten percent, but PlusCritical takes a fraction such as 0.05.
inline void Abilities(support::CharacterTables& tables, const std::string& model,
                      std::vector<std::tuple<GearRarityType, GearAbilitiesOption, float>> options) {
    GearRarities rarities;
    for (const auto& [rarity, option, value] : options) rarities.options.Set(rarity, GearAbilityData{option, value});
    tables.gearAbilities->gearAbilities.Set(model, std::move(rarities));
}

inline void Secret(support::CharacterTables& tables, int32_t number, PowerupId ability, int32_t value) {
    SecretData secret;
    secret.ability = ability;
    secret.abilityValue = value;
    tables.secrets->_secretsData.Set(number, secret);
}

// Indices start at 0, so owning two skills covers 0 and 1.
inline void SmallSkill(support::CharacterTables& tables, int32_t index, PowerupId powerup, int32_t addedValue) {
    SmallSkillsData skill;
    skill.powerupId = powerup;
    skill.addedValue = addedValue;
    tables.evolve->evolveEntries.Set(index, skill);
}

inline PlayerStateGearData Gear(std::string id, std::string model, std::string rarity, std::string slot, int32_t level = 1,
                                int32_t tier = 0) {
    // Filled by position, so the order must match the record's fields.
    return {std::move(id), std::move(model), std::move(rarity), std::move(slot), "plant", level, false, tier};
}

}  // namespace charactertables
