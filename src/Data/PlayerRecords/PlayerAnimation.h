/*
 * Tells the player's idle animation from the running one, Idle being the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PlayerAnimation : int32_t {
    Idle = 0,
    Run = 1,
};

}  // namespace quorvex
