/*
 * Names the two directions of a wall, with fixed numbers.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class WallType : int32_t {
    Vertical = 0,
    Horizontal = 1,
};

}  // namespace quorvex
