/*
 * Numbers nine text anchors in rows of three, so value / 3 gives the row, but value % 3 gives no
 * fixed column: 0 is Top, while 3 is CenterLeft.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ResourceTextAlignment : int32_t {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    CenterLeft = 3,
    Center = 4,
    CenterRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

}  // namespace quorvex
