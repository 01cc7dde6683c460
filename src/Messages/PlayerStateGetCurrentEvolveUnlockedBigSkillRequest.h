#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentEvolveUnlockedBigSkillRequest {};

}  // namespace quorvex
