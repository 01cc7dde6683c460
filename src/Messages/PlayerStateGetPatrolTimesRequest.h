#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetPatrolTimesRequest {};

}  // namespace quorvex
