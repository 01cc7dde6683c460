/*
 * Holds a named rounding rule: a minimum value and the step to round to, both 0 until set.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct RoundingData {
    std::string name;
    int64_t minValue = 0;
    int64_t roundToNearest = 0;
};

}  // namespace quorvex
