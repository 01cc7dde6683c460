/*
 * Numbers the weapon levels 0 to 5, with Evolution next as 6.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class WeaponLevel : int32_t {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Evolution = 6,
};

}  // namespace quorvex
