#pragma once

#include <cstdint>

namespace quorvex {

enum class BadgePlacement : int32_t {
    Left = 0,
    Right = 1,
    Sale = 2,
    BottomLeft = 3,
    BottomRight = 4,
    TopLeft = 5,
    TopRight = 6,
};

}  // namespace quorvex
