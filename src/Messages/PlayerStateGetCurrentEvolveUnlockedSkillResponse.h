/*
 * Returns the value as currentEvolveUnlockedSkill, where the set request calls it
 * newEvolveUnlockedSkill.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetCurrentEvolveUnlockedSkillResponse {
    int32_t currentEvolveUnlockedSkill = 0;
};

}  // namespace quorvex
