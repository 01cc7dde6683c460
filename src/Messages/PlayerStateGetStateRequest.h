#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetStateRequest {};

}  // namespace quorvex
