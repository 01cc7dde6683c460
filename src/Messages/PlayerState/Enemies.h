/*
 * Tracks which enemies the player has been introduced to, by listing them, testing one or marking
 * one.
 */
#pragma once

#include <string>
#include <vector>

#include "Data/Gear/ElementType.h"

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetAllIntroducedEnemiesRequest {};

struct PlayerStateGetAllIntroducedEnemiesResponse {
    std::vector<std::string> enemyIds;
};

struct PlayerStateHasIntroducedEnemyRequest {
    std::string enemyId;
    // The type is qualified because the member has the same name and would otherwise clash with
    // it.
    quorvex::ElementType ElementType{};
};

struct PlayerStateHasIntroducedEnemyResponse {
    bool hasIntroducedEnemy = false;
};

struct PlayerStateIntroduceIntroEnemyRequest {
    std::string enemyId;
    // Should match the element used in the has-introduced query.
    quorvex::ElementType ElementType{};
};

struct PlayerStateIntroduceIntroEnemyResponse {};

}  // namespace quorvex
