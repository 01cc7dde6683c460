/*
 * The kinds of level layout, with Infinite as the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class LevelType : int32_t {
    Infinite = 0,
    VerticalInfinite = 1,
    Contained = 2,
};

}  // namespace quorvex
