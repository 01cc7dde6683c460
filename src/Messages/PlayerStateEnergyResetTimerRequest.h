#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateEnergyResetTimerRequest {};

}  // namespace quorvex
