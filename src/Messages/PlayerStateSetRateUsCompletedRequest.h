#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetRateUsCompletedRequest {};

}  // namespace quorvex
