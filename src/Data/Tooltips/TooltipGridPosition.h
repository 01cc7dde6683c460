/*
 * Numbers six cells row by row, three to a row: BottomCenter is 4, which is row 1, column 1.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class TooltipGridPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
};

}  // namespace quorvex
