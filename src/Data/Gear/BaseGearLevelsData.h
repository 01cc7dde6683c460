#pragma once

#include <cstdint>
#include <vector>

#include "Data/Gear/IntervalsData.h"

namespace quorvex {

struct BaseGearLevelsData {
    std::vector<IntervalsData> coinsCostIntervals;
    std::vector<IntervalsData> dupsCostIntervals;
    std::vector<IntervalsData> baseValueAdditionIntervals;
    float baseValue = 0;
};

}  // namespace quorvex
