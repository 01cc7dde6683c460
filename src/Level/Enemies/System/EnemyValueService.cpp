/*
 * Works out an enemy's attack and health and what it leaves behind when it drops loot. The stats
 * start from base values per enemy id, taken from remote data or from the baked configuration, and
 * are scaled by a multiplier chosen by enemy type and current wave. Loot is one random draw run
 * through a table of cumulative chances, while elites leave a chest instead. Two skills, each
 * behind an unlock check, add a chest chance for basic enemies and level up an owned power-up.
 * Wave and level state are read at the time of the call, so the same enemy can get other numbers
 * in a later wave.
 */
#include "Level/Enemies/System/EnemyValueService.h"

#include <vector>

#include "platform/compat/Random.h"
#include "platform/scene/Transform.h"

#include "Constants/MagicNumbers.h"
#include "Constants/Texts.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// A missing table or id gives 0 and leaves the flag untouched, so a stored 0 still counts as
// found.
float Entry(const std::optional<std::map<std::string, float>>& values, const std::string& id, bool& found) {
    if (!values) return 0.0f;
    auto it = values->find(id);
    if (it == values->end()) return 0.0f;
    found = true;
    return it->second;
}

EnemyAddedData MultiplierFor(const ChapterValueMultiplierConfiguration& multipliers, const EnemyBehaviourBase& enemy,
                             int32_t wave) {
    // A boss is told by its type, whichever behaviour class carries it.
    if (enemy.GetEnemyType() == EnemyType::Boss) return multipliers.GetBossMultiplierForWave(wave);
    // The type alone does not tell melee from ranged, so basic enemies are split by behaviour
    // class; one that is neither gets the default multiplier.
    if (enemy.GetEnemyType() == EnemyType::Basic) {
        if (dynamic_cast<const EnemyBehaviourMelee*>(&enemy)) return multipliers.GetMeleeMultiplierForWave(wave);
        if (dynamic_cast<const EnemyBehaviourRange*>(&enemy)) return multipliers.GetRangeMultiplierForWave(wave);
        return ChapterValueMultiplierConfiguration::GetDefaultMultiplier();
    }
    if (enemy.GetEnemyType() == EnemyType::Elite) return multipliers.GetEliteMultiplierForWave(wave);
    return ChapterValueMultiplierConfiguration::GetDefaultMultiplier();
}

}  // namespace

EnemyValueService::EnemyValueService(Dependencies dependencies) : _deps(std::move(dependencies)) {
    // Debug chances start at 0, so a roll over these entries picks nothing until one is set: the
    // sum stays 0, which is not above even a draw of 0.
    for (BakedDropType type : {BakedDropType::SmallGlomite, BakedDropType::MediumGlomite, BakedDropType::LargeGlomite,
                               BakedDropType::ExtraLargeGlomite})
        _dropDebugChances.Set(type, 0.0f);
}

// The pair holds attack first, then health. Both are 0, with an error line, when the baked values
// are needed but are missing or lack the id.
std::pair<float, float> EnemyValueService::GetUpdatedEnemyData(const level::ChapterData& chapterData,
                                                               const EnemyBehaviourBase& enemy,
                                                               const std::string& enemyId) const {
    const int32_t wave = _deps.waveSystem ? _deps.waveSystem->GetCurrentWave() : 1;

    const EnemySpawnConfiguration* configuration = nullptr;
    // A trial can bring its own configuration for the wave; without one the chapter's is used.
    // This only changes the base values, as the multipliers below still come from the chapter.
    if (_levelState && _levelState->levelRelatedData && _levelState->levelRelatedData->isTrial && _deps.trialConfiguration)
        configuration = _deps.trialConfiguration(wave);
    if (!configuration) configuration = &*chapterData.enemySpawnConfiguration;

    float health = 0.0f;
    float attack = 0.0f;
    bool foundRemote = false;
    // Remote values are looked up by chapter id, so a configuration without one goes straight to
    // the baked values.
    if (_deps.globalData && _deps.globalData->GetData(0).shouldPullEconomyFromRemote && _deps.baseValues &&
        !configuration->chapterId.empty()) {
        const BaseValuesData remote = _deps.baseValues->GetData(configuration->chapterId);
        health = Entry(remote.BaseEnemyHealthValues, enemyId, foundRemote);
        attack = Entry(remote.BaseEnemyAttackValues, enemyId, foundRemote);
    }
    if (!foundRemote) {
        const BaseValuesConfiguration* baked = configuration->baseValuesConfiguration.Get();
        if (!baked) {
            GameLogger::LogError("[EnemySystem] BaseValuesConfiguration is null for chapter " + configuration->chapterId);
            return {0.0f, 0.0f};
        }
        if (!baked->baseEnemyHealthValues.TryGetValue(enemyId, health) ||
            !baked->baseEnemyAttackValues.TryGetValue(enemyId, attack)) {
            GameLogger::LogError("[EnemySystem] Enemy ID " + enemyId + " missing from baked base values!");
            return {0.0f, 0.0f};
        }
    }

    // With base attack 10, base health 40 and multipliers 1.5 and 2, the result is {15, 80}.
    const EnemyAddedData multiplier = MultiplierFor(*chapterData.chapterValueMultiplierConfiguration, enemy, wave);
    return {attack * multiplier.atkMultiplier, health * multiplier.healthMultiplier};
}

void EnemyValueService::TryDropLoot(EnemyBehaviourBase* enemy) {
    // The flag is only read here, not set, so this call alone does not stop a second drop.
    if (!enemy || enemy->DidDropLoot()) return;
    const platform::Vector3 local = enemy->transform()->localPosition();
    const platform::Vector2 position(local.x, local.y);
    // Drawn before the kind of enemy is known, so elites use up a random value too, although their
    // chest does not depend on it.
    const float draw = platform::Random::value();

    // Comes before the class checks, so an elite leaves its chest and never rolls a table,
    // whichever behaviour it has.
    if (enemy->GetEnemyType() == EnemyType::Elite) {
        _deps.dropSystem->SpawnLuckyChest(position, 1);
        return;
    }
    if (auto* regular = dynamic_cast<EnemyBehaviourRegular*>(enemy)) {
        // The skill makes its own draw, so a basic enemy can leave a lucky chest as well as the
        // drop from its table.
        if (regular->GetEnemyType() == EnemyType::Basic) DoSpinSpinSpinBigSkill(position);
        RollTable(_shouldUseDebugChances ? _dropDebugChances : regular->GetEnemyGlomiteDropChances(), position, draw);
    } else if (auto* member = dynamic_cast<EnemyBehaviourSwarm*>(enemy); member && member->IsDropAvailable()) {
        // Only a member shot down rolls: one that flew off the screen leaves nothing.
        RollTable(_shouldUseDebugChances ? _dropDebugChances : member->GetEnemyGlomiteDropChances(), position, draw);
    }
}

// Picks at most one kind, the first whose running sum exceeds the draw. With chances 0.2 and 0.3,
// a draw of 0.1 picks the first, 0.35 the second, and 0.7 passes both and drops nothing.
void EnemyValueService::RollTable(const platform::SerializableDictionary<BakedDropType, float>& table,
                                  platform::Vector2 position, float draw) {
    float sum = 0.0f;
    const auto& kinds = table.Keys();
    const auto& chances = table.Values();
    for (size_t i = 0; i < kinds.size(); ++i) {
        sum += chances[i];
        // Equality moves on, so a kind with chance 0 can never be picked.
        if (sum <= draw) continue;
        // A glomite share only narrows the other kinds' odds: glomites never drop from enemies.
        if (!IsGlomite(kinds[i]))
            _deps.dropSystem->SpawnLoot(ToString(kinds[i]), position, false);
        return;
    }
}

bool EnemyValueService::IsBigSkillUnlocked(int32_t bigSkill) const {
    // Without a handler every skill counts as unlocked. Otherwise the value is a threshold: 3
    // unlocks skills 1 to 3.
    if (!_deps.bigSkillHandler) return true;
    return _deps.bigSkillHandler->Invoke({}).newEvolveUnlockedBigSkill >= bigSkill;
}

void EnemyValueService::DoSpinSpinSpinBigSkill(platform::Vector2 position) {
    if (!IsBigSkillUnlocked(MagicNumbers::SPIN_SPIN_SPIN)) return;
    if (platform::Random::value() < MagicNumbers::SPIN_BASIC_ENEMY_LUCKY_CHEST_DROP_CHANCE)
        _deps.dropSystem->SpawnLoot(ToString(BakedDropType::LuckyChest), position, false);
}

// Levels up one random power-up that is in the saved level state and is owned, active and at level
// 2 or below. The saved list supplies the ids; the inventory supplies type and level.
void EnemyValueService::DoAdaptiveInstinctBigSkill() {
    if (!IsBigSkillUnlocked(MagicNumbers::ADAPTIVE_INSTINCT_INDEX)) return;
    if (!_levelState || !_levelState->powerupRelatedData || !_deps.powerupSystem) return;
    const std::vector<InventoryPowerupData>& inventory = _deps.powerupSystem->GetInventoryPowerupList();
    // Holds ids rather than pointers into the inventory, so nothing here still refers to it when
    // the level-up changes it.
    std::vector<PowerupId> candidates;
    for (const PowerupLevelStateData& entry : _levelState->powerupRelatedData->powerupLevelStateDataList) {
        const InventoryPowerupData* owned = nullptr;
        for (const InventoryPowerupData& item : inventory) {
            if (item.powerupId == entry.powerupID) {
                owned = &item;
                break;
            }
        }
        // A saved power-up the inventory lost is skipped: the boss fight has already begun.
        if (!owned) continue;
        if (owned->powerupType == PowerupType::Active && owned->powerupLevel <= 2) candidates.push_back(entry.powerupID);
    }
    // Has to come before the pick, since an empty list has no valid index.
    if (candidates.empty()) return;
    const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(candidates.size()));
    _deps.powerupSystem->LevelUpPowerup(candidates[static_cast<size_t>(pick)]);
}

}  // namespace quorvex
