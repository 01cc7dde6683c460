#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetReviveTimesRequest {};

}  // namespace quorvex
