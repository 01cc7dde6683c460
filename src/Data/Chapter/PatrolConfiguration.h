#pragma once

#include <cstdint>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The hub patrol's rates for one chapter. Rarity and element chances are relative weights.
class PatrolConfiguration : public platform::DataAsset {
public:
    float gearPerHour = 0;
    float coinsPerHour = 0;
    float gemsPerHour = 0;
    int32_t quickRewardEnergyRequired = 0;
    int32_t quickRewardSeconds = 0;
    // Below 1 means 300.
    int32_t minimumTimeToCollectInSeconds = 0;
    float commonChance = 0;
    float uncommonChance = 0;
    float rareChance = 0;
    float epicChance = 0;
    float legendaryChance = 0;
    float mythicalChance = 0;
    float plantChance = 0;
    float acidChance = 0;
    float fireChance = 0;
    float electricityChance = 0;

    static void DescribeFields(platform::Fields<PatrolConfiguration>& fields);
};

}  // namespace quorvex
