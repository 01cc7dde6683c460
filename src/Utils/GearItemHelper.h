#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Data/Gear/BaseGearLevelsData.h"
#include "Data/Gear/ElementType.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearLevelsData.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"

namespace quorvex {

// Gear described by texts (slot, rarity and element names, asset ids) to and from enumerations,
// owned-gear lookups, title keys and the level tables. Comparisons are exact unless said.
class GearItemHelper {
public:
    // Unknown text gives Common.
    static GearRarityType FromStringToEnumRarity(std::string_view rarity);
    // The same after invariant lower-casing.
    static int32_t GetGearRarityIndex(std::string_view rarity);
    static std::string FromEnumToStringRarity(GearRarityType rarity);
    // "Weapon" and every unknown text give Weapon.
    static GearType FromStringToEnumGearType(std::string_view gearType);
    static std::string FromEnumToStringGearType(GearType gearType);
    static bool IsWeapon(std::string_view gearType) { return FromStringToEnumGearType(gearType) == GearType::Weapon; }
    static bool IsWeapon(GearType gearType) { return gearType == GearType::Weapon; }
    // Unknown text gives Plant.
    static ElementType FromStringToEnumGearElementType(std::string_view element);
    static std::string GetAssetFolderNameFromGearType(std::string_view gearType);
    static std::string GetBakedAssetFromGearType(GearType gearType);
    // The game's own gear (the generic wear and the starter weapon), which no gear table lists.
    static bool IsBakedAsset(std::string_view assetId);

    // The third part of a name of exactly three "_"-separated parts.
    static std::optional<std::string> GetGearDataFromButtonName(std::string_view buttonName);
    // The second "_"-separated part; none for a name without "_".
    static std::optional<std::string> GetGearTypeFromEmptySlot(std::string_view emptySlotName);

    // The first record of that asset id, or an empty record.
    static PlayerStateGearData GetGearDataFromId(std::string_view gearAssetId, std::span<const PlayerStateGearData> gears);
    static bool CompareGearDataStructs(const PlayerStateGearData& a, const PlayerStateGearData& b) { return a.id == b.id; }
    static bool IsNewAddition(std::span<const PlayerStateGearData> gears, const PlayerStateGearData& gear);
    // Records with the same id, minus one: -1 when the array does not hold it.
    static int32_t GetDuplicatesCount(std::span<const PlayerStateGearData> gears, const PlayerStateGearData& gear);

    static std::string GetTitleKeyForGear(const GearData& gearData, std::string_view rarity, std::string_view element);
    static int32_t GetMaxLevelForRarity(GearRarityType rarity);
    // (coins cost, duplicates cost) of the first interval (first, second] holding the level;
    // 100 and 2 when none does.
    static std::pair<int32_t, int32_t> GetCostsForLevel(int32_t gearLevel, const BaseGearLevelsData& levelsData);

    // The highest tier of a rarity: Epic and Legendary 2, Mythical 4, the others 0.
    static int32_t GetMaxTierForRarity(GearRarityType rarity);
    // (reference base value, whether it is the next rarity's): a tier moves the value towards the
    // next rarity's base value, or away from the previous one's when there is no next table.
    static std::pair<float, bool> GetReferenceRarityBaseValue(
        const platform::SerializableDictionary<GearRarityType, BaseGearLevelsData>& gearLevels, GearRarityType rarity);
    // The model's value at the gear's rarity, tier and level, truncated toward zero; none when
    // the model has no table for the rarity.
    static std::optional<int32_t> GetBaseValue(const GearLevelsData& levels, const PlayerStateGearData& gear);
};

}  // namespace quorvex
