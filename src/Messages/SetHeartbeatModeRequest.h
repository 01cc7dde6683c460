#pragma once

#include <cstdint>

namespace quorvex {

// Answered by AudioSystem.
struct SetHeartbeatModeRequest {
    bool enabled = false;
    float volumeMultiplier = 0;
    float fadeDuration = 0;
};

}  // namespace quorvex
