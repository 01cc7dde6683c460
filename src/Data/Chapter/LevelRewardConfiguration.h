#pragma once

#include <cstdint>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct GearDuplicateReward {
    // Probability from 0 to 1 that the rarity pays.
    float chanceWeight = 0;
    // The amount is drawn from minRange to maxRange, both included; 0 or less pays nothing.
    int32_t minRange = 0;
    int32_t maxRange = 0;

    static void DescribeFields(platform::Fields<GearDuplicateReward>& fields);
};

// Experience and gear duplicates that a run of the chapter earns.
class LevelRewardConfiguration : public platform::DataAsset {
public:
    // For reaching the first third of the chapter's waves.
    int32_t minute5XPReward = 0;
    // Added for reaching two thirds.
    int32_t minute10XPReward = 0;
    // Added for reaching the last wave.
    int32_t chapterWonXPReward = 0;
    GearDuplicateReward commonDups;
    GearDuplicateReward uncommonDups;
    GearDuplicateReward rareDups;
    GearDuplicateReward epicDups;

    static void DescribeFields(platform::Fields<LevelRewardConfiguration>& fields);
};

}  // namespace quorvex
