/*
 * Numbers eight directions from 0 to 7 and keeps None at 8, so a zero-initialised variable holds a
 * direction.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PlayerDirection : int32_t {
    L = 0,
    LU = 1,
    U = 2,
    RU = 3,
    R = 4,
    RD = 5,
    D = 6,
    LD = 7,
    None = 8,
};

}  // namespace quorvex
