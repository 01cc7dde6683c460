#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetSecretsRequest {
    int32_t index = 0;
    bool shouldAddInArray = false;
};

}  // namespace quorvex
