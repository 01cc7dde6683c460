/*
 * Identifies the stats of power-ups by explicit numbers that are not consecutive, so code cannot
 * loop from the first to the last and expect a member at every step.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class PowerupStats : int32_t {
    Damage = 0,
    // 1 names no stat.
    Cooldown = 2,
    CriticalChance = 3,
    DamageOverTime = 4,
    DamageOverTimeDuration = 5,
    DamageOverTimeDelay = 6,
    // The numbers jump from 6 to 17 here; later gaps are 19 to 24, 30, 36 and 37.
    PushBackSpeed = 17,
    PushBackDuration = 18,
    RandomXPosition = 25,
    RandomYPosition = 26,
    AbductionStrikeRange = 27,
    SlownessPercentage = 28,
    ThrowDuration = 29,
    ExplosionDelay = 31,
    ExplosionDuration = 32,
    StunDuration = 33,
    EchoGlaiveXSpeed = 34,
    EchoGlaiveYSpeed = 35,
    ColliderDuration = 38,
    ColliderDelay = 39,
    TimeBetweenMines = 40,
    SlowdownBounces = 41,
    GlueSpeed = 42,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(PowerupStats value);

}  // namespace quorvex
