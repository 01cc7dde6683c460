#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The numbers are stored in the level file; never renumber them.
enum class PowerupId : int32_t {
    MiniDrone = 0,
    SpikeTrap = 1,
    PoisonGas = 2,
    VellicPurple = 3,
    ElectricField = 4,
    Bomb = 5,
    EchoGlaive = 6,
    BatteryPuddle = 7,
    MotherDrone = 8,
    SlowDown = 9,
    Rockets = 10,
    Abduction = 11,
    Attack = 12,
    CooldownReduction = 13,
    MaxHealth = 14,
    Experience = 15,
    Magnet = 16,
    GoldDigger = 17,
    Critical = 18,
    Speed = 19,
    Armor = 20,
    WindWhirl = 21,
    Impalers = 22,
    PoisonCloud = 23,
    VellicFamily = 24,
    Shockwave = 25,
    GoldRush = 26,
    RazeWind = 27,
    VoltStorm = 28,
    MotherShip = 29,
    WebGlue = 30,
    TurboRockets = 31,
    Rapture = 32,
    Health = 33,
    Coin = 34,
    WeaponActivePowerup = 35,
    WeaponEvolutionPowerup = 36,
    HpRestore = 37,
};

// Ids 21 to 32, the evolutions of the actives 0 to 11.
constexpr bool IsEvolutionRange(PowerupId id) {
    return static_cast<int32_t>(id) >= static_cast<int32_t>(PowerupId::WindWhirl) &&
           static_cast<int32_t>(id) <= static_cast<int32_t>(PowerupId::Rapture);
}

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(PowerupId value);

}  // namespace quorvex
