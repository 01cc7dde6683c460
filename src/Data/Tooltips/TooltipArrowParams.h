/*
 * Places, sizes and turns the arrow of a tooltip.
 */
#pragma once

#include <cstdint>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Every number starts at zero, width and height included, so an arrow left out of the data has no
// size.
struct TooltipArrowParams {
    float positionX = 0;
    float positionY = 0;
    float rotation = 0;
    float pivotX = 0;
    float pivotY = 0;
    float width = 0;
    float height = 0;
    bool flipY = false;

    static void DescribeFields(platform::Fields<TooltipArrowParams>& fields);
};

}  // namespace quorvex
