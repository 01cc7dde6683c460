/*
 * Numbers nine pivot positions row by row from the top left, so a value is row x 3 + column:
 * BottomCenter is 2 x 3 + 1 = 7.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PivotPresets : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace quorvex
