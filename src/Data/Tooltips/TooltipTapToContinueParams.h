#pragma once

#include <cstdint>

#include "Data/AnchorPresets.h"

namespace quorvex {

struct TooltipTapToContinueParams {
    AnchorPresets anchorPresets{};
    float positionX = 0;
    float positionY = 0;
    float pivotX = 0;
    float pivotY = 0;
};

}  // namespace quorvex
