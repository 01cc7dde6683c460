#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateRefillEnergyRequest {
    int32_t energyAmount = 0;
    int32_t refillAmount = 0;
    int32_t maxEnergy = 0;
    int64_t lastRefillTime = 0;
};

}  // namespace quorvex
