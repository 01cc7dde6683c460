#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentLevelRequest {};

}  // namespace quorvex
