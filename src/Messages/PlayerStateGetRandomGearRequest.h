#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetRandomGearRequest {};

}  // namespace quorvex
