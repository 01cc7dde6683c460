#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentEvolveUnlockedSkillRequest {};

}  // namespace quorvex
