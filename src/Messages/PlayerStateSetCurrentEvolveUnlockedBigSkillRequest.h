#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetCurrentEvolveUnlockedBigSkillRequest {
    int32_t newEvolveUnlockedBigSkill = 0;
};

}  // namespace quorvex
