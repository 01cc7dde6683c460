#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetPlayerLevelRequest {};

}  // namespace quorvex
