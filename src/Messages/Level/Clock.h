#pragma once

#include <cstdint>

namespace quorvex {

// Answered by TimerSystem.

struct GetCurrentLevelTimeRequest {};

struct GetCurrentLevelTimeResponse {
    int64_t currentLevelTime = 0;
};

}  // namespace quorvex
