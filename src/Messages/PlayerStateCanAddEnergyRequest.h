#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateCanAddEnergyRequest {
    bool usedAdOption = false;
    bool getOptionAvailableUses = false;
};

}  // namespace quorvex
