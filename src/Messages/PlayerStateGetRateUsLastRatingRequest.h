#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetRateUsLastRatingRequest {};

}  // namespace quorvex
