/*
 * Offers two distinct level reads, current level and player level, and one write.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetCurrentLevelRequest {};

struct PlayerStateGetCurrentLevelResponse {
    int32_t currentPlayerLevel = 0;
};

struct PlayerStateGetPlayerLevelRequest {};

struct PlayerStateGetPlayerLevelResponse {
    int32_t playerLevel = 0;
};

// Its field matches the player-level read, not the current-level one.
struct PlayerStateSetPlayerLevelRequest {
    int32_t playerLevel = 0;
};

struct PlayerStateSetPlayerLevelResponse {};

}  // namespace quorvex
