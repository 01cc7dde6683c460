/*
 * Numbers the debug entries for player stats in six runs, each opened by a ShouldUse entry and
 * followed by the values for that stat. The armor run, for example, opens at 6 and covers 7 to 9;
 * order alone shows which values belong to which switch.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PlayerStatsDebug : int32_t {
    ShouldUseHealthDebug = 0,
    BasePlayerHealth = 1,
    FlatGearHp = 2,
    ShouldUseMaxHealthDebug = 3,
    GearHpPercentage = 4,
    FlatHpGameModifiers = 5,
    ShouldUseDebugArmorDebug = 6,
    BasePlayerArmor = 7,
    DiminishArmor = 8,
    GearAndPowerupFlatArmor = 9,
    ShouldUseDebugDamageDebug = 10,
    BasePlayerDamage = 11,
    BasePlayerCriticChance = 12,
    AdditionalPercentageDamage = 13,
    GearDamagePercentage = 14,
    GearCriticPercentage = 15,
    ShouldUseDebugMovementDebug = 16,
    BaseSpeedMovement = 17,
    MinimumSpeedMovement = 18,
    MaximumSpeedMovement = 19,
    GearFlatSpeedBonus = 20,
    AdditionalSpeedPercentage = 21,
    ShouldUseDebugHasteStats = 22,
    BaseCdr = 23,
    FlatCdrFromGear = 24,
    FlatCdrFromPowerups = 25,
};

}  // namespace quorvex
