#pragma once

#include <cstdint>

namespace quorvex {

struct TooltipPositionalParams {
    float pivotX = 0;
    float pivotY = 0;
};

}  // namespace quorvex
