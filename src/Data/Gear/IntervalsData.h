#pragma once

#include <cstdint>

#include "Data/Gear/IndexInterval.h"

namespace quorvex {

struct IntervalsData {
    IndexInterval interval;
    int32_t value = 0;
};

}  // namespace quorvex
