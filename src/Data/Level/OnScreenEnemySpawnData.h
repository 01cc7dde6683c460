/*
 * Pairs an enemy id with a count, which is 0 by default.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct OnScreenEnemySpawnData {
    std::string enemyId;
    int32_t numberOfEnemies = 0;
};

}  // namespace quorvex
