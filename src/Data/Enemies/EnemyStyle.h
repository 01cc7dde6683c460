/*
 * Lists enemy attack styles with fixed numbers; a zero-initialised value is Melee.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class EnemyStyle : int32_t {
    Melee = 0,
    Ranged = 1,
    Hybrid = 2,
};

}  // namespace quorvex
