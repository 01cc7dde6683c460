#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetPlayerIdRequest {};

}  // namespace quorvex
