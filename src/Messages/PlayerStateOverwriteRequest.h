#pragma once

#include "DataSource/Player/PlayerState.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateOverwriteRequest {
    PlayerState newState;
};

}  // namespace quorvex
