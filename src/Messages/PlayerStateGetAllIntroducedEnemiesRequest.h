#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetAllIntroducedEnemiesRequest {};

}  // namespace quorvex
