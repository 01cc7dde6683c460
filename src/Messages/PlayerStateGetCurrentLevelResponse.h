/*
 * Returns the current level as a 32-bit integer, zero until filled in.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetCurrentLevelResponse {
    int32_t currentPlayerLevel = 0;
};

}  // namespace quorvex
