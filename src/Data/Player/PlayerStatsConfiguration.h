/*
 * Holds the base values for health, attack, armor, speed and Cdr, with a minimum and maximum for
 * speed.
 */
#pragma once

namespace quorvex {

struct PlayerStatsConfiguration {
    float basePlayerHealth = 0;
    float basePlayerAtk = 0;
    float diminishArmor = 0;
    float baseArmor = 0;
    float baseSpeedMovement = 0;
    float minimumSpeedMovement = 0;
    float maximumSpeedMovement = 0;
    float baseCdr = 0;
};

}  // namespace quorvex
