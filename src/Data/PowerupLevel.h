/*
 * Numbers levels from zero, so Level1 is 0, with Evolution following Level5 at 5.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PowerupLevel : int32_t {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Level4 = 3,
    Level5 = 4,
    Evolution = 5,
};

}  // namespace quorvex
