/*
 * Returns the big-skill value under the same field name the set request uses.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetCurrentEvolveUnlockedBigSkillResponse {
    int32_t newEvolveUnlockedBigSkill = 0;
};

}  // namespace quorvex
