#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetBestTimeRequest {
    int32_t bestTimeInSeconds = 0;
};

}  // namespace quorvex
