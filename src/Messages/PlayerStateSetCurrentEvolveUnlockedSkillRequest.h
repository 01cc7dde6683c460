#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetCurrentEvolveUnlockedSkillRequest {
    int32_t newEvolveUnlockedSkill = 0;
};

}  // namespace quorvex
