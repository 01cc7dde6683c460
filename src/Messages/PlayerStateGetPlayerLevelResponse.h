/*
 * Returns the player level in the same 32-bit type the set request takes.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetPlayerLevelResponse {
    int32_t playerLevel = 0;
};

}  // namespace quorvex
