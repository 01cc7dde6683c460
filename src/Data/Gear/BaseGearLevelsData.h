#pragma once

#include <cstdint>
#include <vector>

#include "Data/Gear/IntervalsData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct BaseGearLevelsData {
    std::vector<IntervalsData> coinsCostIntervals;
    std::vector<IntervalsData> dupsCostIntervals;
    std::vector<IntervalsData> baseValueAdditionIntervals;
    // The value at level 1 and tier 0.
    float baseValue = 0;

    static void DescribeFields(platform::Fields<BaseGearLevelsData>& fields);
};

}  // namespace quorvex
