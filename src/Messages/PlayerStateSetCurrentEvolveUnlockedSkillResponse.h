/*
 * Acknowledges the skill update by its type alone, with no data attached.
 */
#pragma once

namespace quorvex {

struct PlayerStateSetCurrentEvolveUnlockedSkillResponse {};

}  // namespace quorvex
