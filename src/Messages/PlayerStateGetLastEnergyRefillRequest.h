#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetLastEnergyRefillRequest {};

}  // namespace quorvex
