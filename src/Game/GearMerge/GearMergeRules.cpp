/*
 * Decides which gear records can merge and what they become, and plans a whole merge-all without
 * touching the player's records. The manual path checks a tapped item, then the filled slots, and
 * builds the result from the first slot's record; the automatic path groups one design at a time
 * and repeats the same building step until no group is large enough. Both rest on the group size
 * and on the two end points where climbing stops. The rarity enumerators must stay in ascending
 * order without gaps, because the code compares them and adds one to reach the next rarity.
 */
#include "Game/GearMerge/GearMergeRules.h"

#include <algorithm>

#include "platform/compat/Guid.h"
#include "platform/compat/Format.h"

#include "Constants/Texts.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

GearRarityType RarityOf(const PlayerStateGearData& gear) { return GearItemHelper::FromStringToEnumRarity(gear.gearRarity); }

// Tier is left out on purpose, so callers compare it themselves; element and level are not looked
// at either.
bool SameKind(const PlayerStateGearData& a, const PlayerStateGearData& b) {
    return RarityOf(a) == RarityOf(b) && a.gearType == b.gearType && a.gearAssetId == b.gearAssetId;
}

bool IsTopWeapon(const PlayerStateGearData& gear) {
    return RarityOf(gear) == GearRarityType::Legendary && gear.gearTier == 2 && GearItemHelper::IsWeapon(gear.gearType);
}

bool IsTopMythical(const PlayerStateGearData& gear) {
    return RarityOf(gear) == GearRarityType::Mythical && gear.gearTier == 4;
}

size_t MergeSize(GearRarityType rarity) { return rarity < GearRarityType::Epic ? 3 : 2; }

}  // namespace

GearMergeRules::GearMergeRules(std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration)
    : _gearLevelsConfiguration(std::move(gearLevelsConfiguration)) {}

// The first slot's rarity fixes the required count before the items are compared: two Rare items
// fail because three are needed, while two matching Epic items of equal tier pass.
bool GearMergeRules::AreGearsCompatibleForMerge(std::span<const PlayerStateGearData> slots) {
    if (slots.empty()) return false;
    const PlayerStateGearData& first = slots.front();
    const GearRarityType rarity = RarityOf(first);
    if (slots.size() != MergeSize(rarity)) return false;
    // Below Epic, tier 0 is the only tier that merges, so a matching set of tier 1 records is
    // still refused.
    if (rarity < GearRarityType::Epic) {
        return first.gearTier == 0 && std::all_of(slots.begin(), slots.end(), [&](const PlayerStateGearData& gear) {
                   return gear.gearTier == 0 && SameKind(gear, first);
               });
    }
    if (IsTopWeapon(first) || IsTopMythical(first)) return false;
    return std::all_of(slots.begin(), slots.end(), [&](const PlayerStateGearData& gear) {
        return gear.gearTier == first.gearTier && SameKind(gear, first);
    });
}

// An empty id on the returned record is the refusal signal, which the merge-all loop tests. Rare
// tier 0 gives Epic tier 0, Epic tier 1 gives Epic tier 2, and Epic tier 2 gives Legendary tier 0.
// A non-weapon at Legendary tier 2 gives Mythical tier 0.
PlayerStateGearData GearMergeRules::CreateMergeResult(std::span<const PlayerStateGearData> sources) {
    if (sources.empty()) return {};
    const PlayerStateGearData& first = sources.front();
    if (IsTopWeapon(first) || IsTopMythical(first)) return {};

    const GearRarityType rarity = RarityOf(first);
    std::string resultRarity = first.gearRarity;
    // This stands for Epic and Legendary below tier 2 and for Mythical below tier 4; the branches
    // below replace it when the rarity climbs instead.
    int32_t resultTier = first.gearTier + 1;
    if (rarity < GearRarityType::Epic) {
        if (first.gearTier != 0) return {};
        resultRarity = GearItemHelper::FromEnumToStringRarity(static_cast<GearRarityType>(static_cast<int32_t>(rarity) + 1));
        resultTier = 0;
    } else if (first.gearTier == 2 && (rarity == GearRarityType::Epic || rarity == GearRarityType::Legendary)) {
        resultRarity = GearItemHelper::FromEnumToStringRarity(static_cast<GearRarityType>(static_cast<int32_t>(rarity) + 1));
        resultTier = 0;
    }
    return PlayerStateGearData{platform::Guid::NewGuid().ToString(), first.gearAssetId, std::move(resultRarity), first.gearType,
                               first.gearElementType, 1, true, resultTier};
}

int32_t GearMergeRules::GetMaxTiersForRarityInMerge(GearRarityType rarity) { return GearItemHelper::GetMaxTierForRarity(rarity); }

bool GearMergeRules::IsMergePartner(const PlayerStateGearData& selection, const PlayerStateGearData& other) {
    if (!SameKind(selection, other)) return false;
    if (RarityOf(selection) < GearRarityType::Epic) return selection.gearTier == 0 && other.gearTier == 0;
    return other.gearTier == selection.gearTier && !IsTopMythical(selection) && !IsTopWeapon(selection);
}

// Slots fill in order. Below Epic the second and then the third is offered; from Epic on a pair is
// enough, so the third is never offered. None means the tap has no place.
GearMergeRules::MergeSlot GearMergeRules::GetSlotForTappedGear(const PlayerStateGearData& first, bool secondFilled,
                                                               bool thirdFilled, const PlayerStateGearData& tapped) {
    if (!SameKind(first, tapped)) return MergeSlot::None;
    if (RarityOf(first) < GearRarityType::Epic) {
        if (first.gearTier != 0 || tapped.gearTier != 0) return MergeSlot::None;
        if (!secondFilled) return MergeSlot::Second;
        return thirdFilled ? MergeSlot::None : MergeSlot::Third;
    }
    // A Mythical tier 4 is taken; the validity test then refuses the pair.
    if (secondFilled || tapped.gearTier != first.gearTier || IsTopWeapon(tapped)) return MergeSlot::None;
    return MergeSlot::Second;
}

int32_t GearMergeRules::GetMaxLevelForGear(const PlayerStateGearData& gear) const {
    // The starter weapon is answered before the table lookup, so its intervals, if it has some,
    // have no effect on its level cap.
    if (gear.gearAssetId == Texts::BANANA_WEAPON) return 1;
    const auto& models = _gearLevelsConfiguration->gearLevelDatas;
    if (!models.ContainsKey(gear.gearAssetId)) return 1;
    const auto& rarities = models.At(gear.gearAssetId).gearLevels;
    const GearRarityType rarity = RarityOf(gear);
    if (!rarities.ContainsKey(rarity)) return 1;
    int32_t maxLevel = 1;
    // The scan takes the largest end rather than the last one, so the intervals need no order:
    // ends of 20, 10 and 30 give 30. An empty list leaves 1.
    for (const IntervalsData& entry : rarities.At(rarity).coinsCostIntervals) maxLevel = std::max(maxLevel, entry.interval.secondIndex);
    return maxLevel;
}

std::pair<int32_t, bool> GearMergeRules::GetBaseValueForGear(const PlayerStateGearData& gear) const {
    const auto& models = _gearLevelsConfiguration->gearLevelDatas;
    if (!models.ContainsKey(gear.gearAssetId)) return {0, false};
    const GearLevelsData& levels = models.At(gear.gearAssetId);
    // The attack flag belongs to the design, so it is still right when the value falls back to 0
    // for a missing rarity. Only an unknown design reports false for lack of data.
    return {GearItemHelper::GetBaseValue(levels, gear).value_or(0), levels.isAttack};
}

std::pair<float, bool> GearMergeRules::GetReferenceRarityBaseValueForMerge(
    const platform::SerializableDictionary<GearRarityType, BaseGearLevelsData>& gearLevels, GearRarityType rarity) {
    return GearItemHelper::GetReferenceRarityBaseValue(gearLevels, rarity);
}

GearMergePlan GearMergeRules::CalculateMergeAllRecursive(std::span<const PlayerStateGearData> ownedGear, GearType category,
                                                         const std::string& equippedGearId) {
    const std::string slot = GearItemHelper::FromEnumToStringGearType(category);
    GameLogger::LogInformation(platform::Format("[MergeAll] Calculating merges for category: {0}. Total gears in inventory: {1}",
                                                slot, ownedGear.size()));
    // Designs in order of first appearance, each with its records in stored order.
    std::vector<std::pair<std::string, std::vector<PlayerStateGearData>>> designs;
    for (const PlayerStateGearData& gear : ownedGear) {
        // The equipped item is dropped before grouping, so it neither counts towards a set nor
        // gets consumed.
        if (gear.gearType != slot || gear.id == equippedGearId) continue;
        auto design = std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d.first == gear.gearAssetId; });
        // Inserting can move the vector's storage, so the iterator is taken again from the insert
        // before it is used.
        if (design == designs.end()) design = designs.insert(designs.end(), {gear.gearAssetId, {}});
        design->second.push_back(gear);
    }
    GearMergePlan plan;
    for (const auto& [assetId, records] : designs) ProcessAssetMergeRecursive(records, plan);
    return plan;
}

// Each pass merges the lowest group that can merge, then regroups. Nine Common tier 0 records give
// three Uncommon in the first pass and one Rare in the second; the plan then lists nine consumed
// and one created. Each merge puts one record in place of two or three, so the list shrinks every
// pass and the loop ends.
void GearMergeRules::ProcessAssetMergeRecursive(std::span<const PlayerStateGearData> records, GearMergePlan& plan) {
    struct Group {
        // Points into a record of the working list, so that list must not change while the groups
        // are being read. It is compacted only after the pass, and the groups are cleared before
        // the next one.
        const std::string* rarityText;
        GearRarityType rarity;
        int32_t tier;
        std::vector<size_t> members;  // indices into the working list, in its order
    };
    std::vector<PlayerStateGearData> working(records.begin(), records.end());
    std::vector<Group> groups;
    std::vector<PlayerStateGearData> chunk;
    for (bool merged = true; merged;) {
        merged = false;
        groups.clear();
        for (size_t index = 0; index < working.size(); ++index) {
            const PlayerStateGearData& gear = working[index];
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.tier == gear.gearTier && *g.rarityText == gear.gearRarity;
            });
            if (group == groups.end()) group = groups.insert(groups.end(), Group{&gear.gearRarity, RarityOf(gear), gear.gearTier, {}});
            group->members.push_back(index);
        }
        // Lowest rarity and tier first, so that merges climb from the bottom; equal keys keep
        // the order in which they first appear.
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
            return std::pair(a.rarity, a.tier) < std::pair(b.rarity, b.tier);
        });
        std::vector<bool> consumed(working.size(), false);
        std::vector<PlayerStateGearData> results;
        for (const Group& group : groups) {
            const size_t size = MergeSize(group.rarity);
            // Only full sets are taken: five Epic records of one tier make two pairs and the fifth
            // stays in the working list.
            for (size_t start = 0; start + size <= group.members.size(); start += size) {
                chunk.clear();
                for (size_t k = start; k < start + size; ++k) chunk.push_back(working[group.members[k]]);
                PlayerStateGearData result = CreateMergeResult(chunk);
                // A group that has reached its end point, or one below Epic with a tier other than
                // 0, yields no record and its members stay unconsumed.
                if (result.id.empty()) continue;
                auto& created = plan.gearsToCreateMergeAll;
                for (size_t k = start; k < start + size; ++k) {
                    PlayerStateGearData& source = working[group.members[k]];
                    // A source made earlier in this plan does not exist in the inventory yet, so
                    // it is struck from the created list instead of being listed as consumed.
                    auto earlier = std::find_if(created.begin(), created.end(), [&](const auto& g) { return g.id == source.id; });
                    if (earlier != created.end()) {
                        created.erase(earlier);
                    } else {
                        plan.gearsToMergeAll.push_back(source);
                    }
                    consumed[group.members[k]] = true;
                }
                created.push_back(result);
                results.push_back(std::move(result));
                merged = true;
            }
            // Stopping here lets the new results be counted together with the records already in
            // the next group up.
            if (merged) break;
        }
        if (!merged) break;
        // The merged records leave the working list and the results join its end.
        size_t kept = 0;
        for (size_t index = 0; index < working.size(); ++index) {
            if (consumed[index]) continue;
            // The index test avoids moving a record onto itself, which could leave its strings
            // without their contents.
            if (kept != index) working[kept] = std::move(working[index]);
            ++kept;
        }
        working.resize(kept);
        for (auto& result : results) working.push_back(std::move(result));
    }
}

}  // namespace quorvex
