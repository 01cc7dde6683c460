#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetAllGearsRequest {};

}  // namespace quorvex
