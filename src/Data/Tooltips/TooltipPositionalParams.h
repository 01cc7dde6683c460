/*
 * Holds the pivot of a tooltip, kept apart from the pivots of its arrow and its tap-to-continue
 * prompt.
 */
#pragma once

#include <cstdint>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct TooltipPositionalParams {
    float pivotX = 0;
    float pivotY = 0;

    static void DescribeFields(platform::Fields<TooltipPositionalParams>& fields);
};

}  // namespace quorvex
