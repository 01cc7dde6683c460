/*
 * Answers whether an enemy was already introduced, false unless set.
 */
#pragma once

namespace quorvex {

struct PlayerStateHasIntroducedEnemyResponse {
    bool hasIntroducedEnemy = false;
};

}  // namespace quorvex
