#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetEnergyOptionUsesRequest {
    int32_t firstOptionAvailableUses = 0;
    int32_t secondOptionAvailableUses = 0;
};

}  // namespace quorvex
