/*
 * Translates gear texts to and from enumerations by position in fixed tables, searches owned
 * records, and works out costs and values from level tables. Title keys and base values both start
 * from the same exact rarity reader. GetBaseValue takes the longest path: it picks the rarity's
 * table, adds a tier share measured against a neighbouring rarity, then adds level growth. No
 * state is kept between calls.
 */
#include "Utils/GearItemHelper.h"

#include <algorithm>
#include <vector>

#include "platform/compat/Math.h"
#include "platform/compat/Text.h"
#include "Constants/MagicNumbers.h"

namespace quorvex {

namespace {

// A name's position is cast straight to GearRarityType and back, so the order here must match the
// enumeration's values. The same holds for the slots and elements below.
constexpr std::string_view kRarities[] = {"common", "uncommon", "rare", "epic", "legendary", "mythical"};
constexpr std::string_view kWearSlots[] = {"Headwear", "Eyewear", "Chestwear", "Handwear", "Legwear", "Footwear"};
constexpr std::string_view kElements[] = {"plant", "electricity", "acid", "fire"};
// Indexed by the GearType value like kWearSlots, so the six wear names must keep the slots' order;
// the entry at 6 has no wear slot.
constexpr std::string_view kBakedAssets[] = {"genericheadwear", "genericeyewear", "genericchestwear",
                                             "generichandwear", "genericlegwear", "genericfootwear", "bananagun"};

// The parts are views into the text and must not outlive it. Empty parts are kept, so "a__b" gives
// three, and there is at least one part even for empty text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t hit = text.find(separator); hit != std::string_view::npos; hit = text.find(separator, start)) {
        parts.push_back(text.substr(start, hit - start));
        start = hit + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

int32_t FirstIntervalValue(const std::vector<IntervalsData>& intervals, int32_t level, int32_t fallback) {
    for (const auto& entry : intervals) {
        // The lower end is excluded and the upper included: with intervals 0-5 and 5-10, level 5
        // takes the first one's value and level 6 the second's.
        if (entry.interval.firstIndex < level && level <= entry.interval.secondIndex) return entry.value;
    }
    return fallback;
}

}  // namespace

GearRarityType GearItemHelper::FromStringToEnumRarity(std::string_view rarity) {
    for (size_t i = 0; i < std::size(kRarities); ++i) {
        if (kRarities[i] == rarity) return static_cast<GearRarityType>(i);
    }
    return GearRarityType::Common;
}

// Accepts any casing, unlike FromStringToEnumRarity: "Epic" gives 4 - 1 = 3 here, its position
// counted from 0, but Common there.
int32_t GearItemHelper::GetGearRarityIndex(std::string_view rarity) {
    return static_cast<int32_t>(FromStringToEnumRarity(platform::Text::ToLowerInvariant(rarity)));
}

std::string GearItemHelper::FromEnumToStringRarity(GearRarityType rarity) {
    const auto index = static_cast<int32_t>(rarity);
    // Values outside the table read as "common", so the index never leaves it.
    return std::string(index >= 1 && index <= 5 ? kRarities[index] : kRarities[0]);
}

GearType GearItemHelper::FromStringToEnumGearType(std::string_view gearType) {
    for (size_t i = 0; i < std::size(kWearSlots); ++i) {
        if (kWearSlots[i] == gearType) return static_cast<GearType>(i);
    }
    return GearType::Weapon;
}

std::string GearItemHelper::FromEnumToStringGearType(GearType gearType) {
    const auto index = static_cast<int32_t>(gearType);
    return std::string(index >= 0 && index <= 5 ? kWearSlots[index] : std::string_view("Weapon"));
}

ElementType GearItemHelper::FromStringToEnumGearElementType(std::string_view element) {
    for (size_t i = 0; i < std::size(kElements); ++i) {
        if (kElements[i] == element) return static_cast<ElementType>(i);
    }
    return ElementType::Plant;
}

// Unlike FromStringToEnumGearType, unknown text is not taken for a weapon: it gives an empty name.
std::string GearItemHelper::GetAssetFolderNameFromGearType(std::string_view gearType) {
    for (std::string_view slot : kWearSlots) {
        if (slot == gearType) return std::string(slot);
    }
    return gearType == "Weapon" ? "Weapons" : "";
}

std::string GearItemHelper::GetBakedAssetFromGearType(GearType gearType) {
    const auto index = static_cast<int32_t>(gearType);
    return std::string(index >= 0 && index <= 6 ? kBakedAssets[index] : std::string_view());
}

bool GearItemHelper::IsBakedAsset(std::string_view assetId) {
    return std::find(std::begin(kBakedAssets), std::end(kBakedAssets), assetId) != std::end(kBakedAssets);
}

std::optional<std::string> GearItemHelper::GetGearDataFromButtonName(std::string_view buttonName) {
    const auto parts = Split(buttonName, '_');
    // An extra "_" inside the last part makes four parts and gives none. A trailing "_", as in
    // "a_b_", gives an empty text, which differs from none.
    if (parts.size() != 3) return std::nullopt;
    return std::string(parts[2]);
}

std::optional<std::string> GearItemHelper::GetGearTypeFromEmptySlot(std::string_view emptySlotName) {
    const auto parts = Split(emptySlotName, '_');
    // Parts after the second are ignored: "Slot_Headwear_2" gives "Headwear".
    if (parts.size() < 2) return std::nullopt;
    return std::string(parts[1]);
}

PlayerStateGearData GearItemHelper::GetGearDataFromId(std::string_view gearAssetId,
                                                      std::span<const PlayerStateGearData> gears) {
    for (const auto& gear : gears) {
        if (gear.gearAssetId == gearAssetId) return gear;
    }
    return {};
}

// Ownership is decided by the record's id, not by the gearAssetId that GetGearDataFromId searches
// for.
bool GearItemHelper::IsNewAddition(std::span<const PlayerStateGearData> gears, const PlayerStateGearData& gear) {
    for (const auto& owned : gears) {
        if (owned.id == gear.id) return false;
    }
    return true;
}

// Expects the gear itself to be among the records: three matches mean two duplicates.
int32_t GearItemHelper::GetDuplicatesCount(std::span<const PlayerStateGearData> gears, const PlayerStateGearData& gear) {
    int32_t count = 0;
    for (const auto& owned : gears) {
        if (owned.id == gear.id) ++count;
    }
    return count - 1;
}

// The rarity text must be in lower case, since other casings read as Common and select the first
// title key.
std::string GearItemHelper::GetTitleKeyForGear(const GearData& gearData, std::string_view rarity,
                                               std::string_view element) {
    const auto r = static_cast<size_t>(FromStringToEnumRarity(rarity));
    const GearType type = FromStringToEnumGearType(gearData.gearType);
    // Mythical wear is titled by element instead of rarity. Weapons, and elements beyond the end
    // of the list, fall through to the rarity titles.
    if (r == static_cast<size_t>(GearRarityType::Mythical) && type != GearType::Weapon &&
        !gearData.mythicalTitleKeys.empty()) {
        const auto e = static_cast<size_t>(FromStringToEnumGearElementType(element));
        if (e < gearData.mythicalTitleKeys.size()) return gearData.mythicalTitleKeys[e];
    }
    // A list too short for the rarity falls back to its first key: with five keys, "mythical" at
    // index 5 gets key 0.
    if (!gearData.titleKeys.empty()) return r < gearData.titleKeys.size() ? gearData.titleKeys[r] : gearData.titleKeys[0];
    return {};
}

int32_t GearItemHelper::GetMaxLevelForRarity(GearRarityType rarity) {
    switch (rarity) {
        case GearRarityType::Uncommon: return MagicNumbers::MAX_LEVEL_UNCOMMON_RARITY;
        case GearRarityType::Rare: return MagicNumbers::MAX_LEVEL_RARE_RARITY;
        case GearRarityType::Epic: return MagicNumbers::MAX_LEVEL_EPIC_RARITY;
        case GearRarityType::Legendary: return MagicNumbers::MAX_LEVEL_LEGENDARY_RARITY;
        case GearRarityType::Mythical: return MagicNumbers::MAX_LEVEL_MYTHICAL_RARITY;
        default: return MagicNumbers::MAX_LEVEL_COMMON_RARITY;
    }
}

std::pair<int32_t, int32_t> GearItemHelper::GetCostsForLevel(int32_t gearLevel, const BaseGearLevelsData& levelsData) {
    return {FirstIntervalValue(levelsData.coinsCostIntervals, gearLevel, 100),
            FirstIntervalValue(levelsData.dupsCostIntervals, gearLevel, 2)};
}

// GetBaseValue divides by this number plus one, so even the rarities with 0 give a valid divisor.
int32_t GearItemHelper::GetMaxTierForRarity(GearRarityType rarity) {
    switch (rarity) {
        case GearRarityType::Epic:
        case GearRarityType::Legendary: return 2;
        case GearRarityType::Mythical: return 4;
        default: return 0;
    }
}

std::pair<float, bool> GearItemHelper::GetReferenceRarityBaseValue(
    const platform::SerializableDictionary<GearRarityType, BaseGearLevelsData>& gearLevels, GearRarityType rarity) {
    // Mythical is measured against Legendary alone. The flag is false, so the caller adds the
    // distance from Legendary up to Mythical.
    if (rarity == GearRarityType::Mythical) {
        if (gearLevels.ContainsKey(GearRarityType::Legendary)) return {gearLevels.At(GearRarityType::Legendary).baseValue, false};
        return {0.0f, false};
    }
    const auto next = static_cast<GearRarityType>(static_cast<int32_t>(rarity) + 1);
    if (gearLevels.ContainsKey(next)) return {gearLevels.At(next).baseValue, true};
    const auto previous = static_cast<GearRarityType>(static_cast<int32_t>(rarity) - 1);
    if (rarity != GearRarityType::Common && gearLevels.ContainsKey(previous)) return {gearLevels.At(previous).baseValue, false};
    // A reference of 0 means there is no neighbouring table; GetBaseValue then leaves out the tier
    // share.
    return {0.0f, false};
}

// Unknown rarity text is looked up as Common, so an empty result means a missing table, not an
// unreadable rarity.
std::optional<int32_t> GearItemHelper::GetBaseValue(const GearLevelsData& levels, const PlayerStateGearData& gear) {
    const GearRarityType rarity = FromStringToEnumRarity(gear.gearRarity);
    if (!levels.gearLevels.ContainsKey(rarity)) return std::nullopt;
    const BaseGearLevelsData& table = levels.gearLevels.At(rarity);

    float value = table.baseValue;
    // Relies on the enumeration rising with rarity. The tier share comes before level growth, so
    // growth is not scaled by tier.
    if (gear.gearTier > 0 && rarity >= GearRarityType::Epic) {
        const auto [reference, isNext] = GetReferenceRarityBaseValue(levels.gearLevels, rarity);
        if (reference > 0) {
            const float distance = isNext ? reference - value : value - reference;
            // The distance is split into one more step than there are tiers, so the top tier stops
            // short of the next rarity. Epic at 100 with Legendary at 160 gains 60 / 3 = 20 a
            // tier: 120, then 140.
            value += distance / static_cast<float>(GetMaxTierForRarity(rarity) + 1) * static_cast<float>(gear.gearTier);
        }
    }
    // Level 1 is the base itself; without this check an interval starting at 0 would already add
    // one step.
    if (gear.gearLevel != 1) {
        for (const IntervalsData& growth : table.baseValueAdditionIntervals) {
            if (gear.gearLevel < growth.interval.firstIndex) continue;
            // Every interval reached contributes, unlike the single match used for costs. At level
            // 12, intervals 1-10 worth 5 and 10-20 worth 8 add 9 * 5 + 2 * 8 = 61.
            const int32_t steps = std::min(gear.gearLevel, growth.interval.secondIndex) - growth.interval.firstIndex;
            value += static_cast<float>(growth.value * steps);
        }
    }
    return platform::Math::TruncateTo<int32_t>(value);
}

}  // namespace quorvex
