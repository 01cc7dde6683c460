/*
 * Identifies a player stat by number, mixing counters such as kills and coins with attributes such
 * as damage and critical chance.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PlayerStats : int32_t {
    CurrentEnemyKillCount = 0,
    BasicEnemyKillCount = 1,
    EliteEnemyKillCount = 2,
    BossEnemyKillCount = 3,
    CurrentCoinCount = 4,
    CurrentLifeCount = 5,
    PlayerMaxHealth = 6,
    PlayerCdr = 7,
    PlayerDamage = 8,
    GlomiteExperience = 9,
    MagnetRange = 10,
    GoldMultiplier = 11,
    PlayerCriticChance = 12,
    PlayerSpeedMovement = 13,
};

}  // namespace quorvex
