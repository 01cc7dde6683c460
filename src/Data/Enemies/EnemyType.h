/*
 * Lists enemy classes with explicit numbers, so reordering the lines changes no value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class EnemyType : int32_t {
    Basic = 0,
    Elite = 1,
    Boss = 2,
    Swarm = 3,
};

}  // namespace quorvex
