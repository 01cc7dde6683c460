#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Data/Gear/GearRarityType.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"

namespace quorvex {

// What a merge-all consumes and what it creates. Only final results are created: a result that a
// later merge of the same plan consumes leaves `gearsToCreateMergeAll` again.
struct GearMergePlan {
    std::vector<PlayerStateGearData> gearsToMergeAll;
    std::vector<PlayerStateGearData> gearsToCreateMergeAll;
};

// Which owned gear merges into what. Three items of one design, rarity and tier merge below Epic,
// two from Epic on; the result is the next tier, or the next rarity at the top tier. Weapons stop
// at Legendary tier 2 and everything at Mythical tier 4. Element and level never matter: the
// result takes the first item's element and starts at level 1.
class GearMergeRules {
public:
    // The merge slots a tapped item may fill next to the one in the first slot.
    enum class MergeSlot { None, Second, Third };

    explicit GearMergeRules(std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration);

    // The filled merge slots, in slot order.
    static bool AreGearsCompatibleForMerge(std::span<const PlayerStateGearData> slots);
    // The merged item built from the first record (with a new id), or an empty record when the
    // first record cannot climb. The count and likeness of the records are the caller's to check.
    static PlayerStateGearData CreateMergeResult(std::span<const PlayerStateGearData> sources);
    static int32_t GetMaxTiersForRarityInMerge(GearRarityType rarity);
    // Whether `other` may join `selection`, the item chosen first, in a merge.
    static bool IsMergePartner(const PlayerStateGearData& selection, const PlayerStateGearData& other);
    // Where a tapped item goes while `first` fills the first slot.
    static MergeSlot GetSlotForTappedGear(const PlayerStateGearData& first, bool secondFilled, bool thirdFilled,
                                          const PlayerStateGearData& tapped);

    // The largest end of the design's coin-cost intervals, at least 1; the starter weapon's is 1.
    int32_t GetMaxLevelForGear(const PlayerStateGearData& gear) const;
    // (value, counts towards attack); 0 for a design or rarity without a table.
    std::pair<int32_t, bool> GetBaseValueForGear(const PlayerStateGearData& gear) const;
    static std::pair<float, bool> GetReferenceRarityBaseValueForMerge(
        const platform::SerializableDictionary<GearRarityType, BaseGearLevelsData>& gearLevels, GearRarityType rarity);

    // Every merge the owned gear of one slot allows, bottom-up until nothing merges; the equipped
    // item of the slot is never planned.
    static GearMergePlan CalculateMergeAllRecursive(std::span<const PlayerStateGearData> ownedGear, GearType category,
                                                    const std::string& equippedGearId);
    // The merges among the records of one design, appended to the plan.
    static void ProcessAssetMergeRecursive(std::span<const PlayerStateGearData> records, GearMergePlan& plan);

private:
    std::shared_ptr<const GearLevelsConfiguration> _gearLevelsConfiguration;
};

}  // namespace quorvex
