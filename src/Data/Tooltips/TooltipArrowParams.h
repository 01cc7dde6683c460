#pragma once

#include <cstdint>

namespace quorvex {

struct TooltipArrowParams {
    float positionX = 0;
    float positionY = 0;
    float rotation = 0;
    float pivotX = 0;
    float pivotY = 0;
    float width = 0;
    float height = 0;
    bool flipY = false;
};

}  // namespace quorvex
