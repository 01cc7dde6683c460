/*
 * Acknowledges the big-skill update with an empty record that carries no result.
 */
#pragma once

namespace quorvex {

struct PlayerStateSetCurrentEvolveUnlockedBigSkillResponse {};

}  // namespace quorvex
