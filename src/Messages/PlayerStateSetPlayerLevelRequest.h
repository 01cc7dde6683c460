#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetPlayerLevelRequest {
    int32_t playerLevel = 0;
};

}  // namespace quorvex
