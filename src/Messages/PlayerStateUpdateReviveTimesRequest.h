#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateUpdateReviveTimesRequest {
    int32_t reviveTimes = 0;
};

}  // namespace quorvex
