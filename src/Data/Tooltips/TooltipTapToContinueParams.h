/*
 * Places the tap-to-continue prompt of a tooltip by anchor, position and pivot.
 */
#pragma once

#include <cstdint>

#include "Data/AnchorPresets.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct TooltipTapToContinueParams {
    // The braces give the enumeration's zero value instead of leaving it indeterminate.
    AnchorPresets anchorPresets{};
    float positionX = 0;
    float positionY = 0;
    float pivotX = 0;
    float pivotY = 0;

    static void DescribeFields(platform::Fields<TooltipTapToContinueParams>& fields);
};

}  // namespace quorvex
