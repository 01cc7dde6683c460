/*
 * Numbers three places from left to right, 0 to 2, so a value-initialised position is Left.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PowerupPosition : int32_t {
    Left = 0,
    Middle = 1,
    Right = 2,
};

}  // namespace quorvex
