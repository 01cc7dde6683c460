#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetRateUsWasRatedRequest {};

}  // namespace quorvex
