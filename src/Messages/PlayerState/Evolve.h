/*
 * Reads and writes two separate progress values, the unlocked skill and the unlocked big skill, as
 * plain 32-bit integers.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetCurrentEvolveUnlockedSkillRequest {};

struct PlayerStateGetCurrentEvolveUnlockedSkillResponse {
    int32_t currentEvolveUnlockedSkill = 0;
};

struct PlayerStateSetCurrentEvolveUnlockedSkillRequest {
    int32_t newEvolveUnlockedSkill = 0;
};

struct PlayerStateSetCurrentEvolveUnlockedSkillResponse {};

struct PlayerStateGetCurrentEvolveUnlockedBigSkillRequest {};

struct PlayerStateGetCurrentEvolveUnlockedBigSkillResponse {
    // Named as new even in this read reply, whereas the plain skill reply says current.
    int32_t newEvolveUnlockedBigSkill = 0;
};

struct PlayerStateSetCurrentEvolveUnlockedBigSkillRequest {
    int32_t newEvolveUnlockedBigSkill = 0;
};

struct PlayerStateSetCurrentEvolveUnlockedBigSkillResponse {};

}  // namespace quorvex
