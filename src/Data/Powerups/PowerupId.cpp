/*
 * Turns a powerup id into text through a constexpr table that pairs ids with their names. ToString
 * looks the value up there and gives its number when no row matches.
 */
#include "Data/Powerups/PowerupId.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// The strings repeat the enumerator names letter for letter, so renaming an id means changing both
// halves of its row. A new id needs a row as well; without one, ToString yields its number in
// place of a name.
constexpr auto kPowerupIdNames = platform::MakeEnumNames<PowerupId>({
    {PowerupId::MiniDrone, "MiniDrone"},
    {PowerupId::SpikeTrap, "SpikeTrap"},
    {PowerupId::PoisonGas, "PoisonGas"},
    {PowerupId::VellicPurple, "VellicPurple"},
    {PowerupId::ElectricField, "ElectricField"},
    {PowerupId::Bomb, "Bomb"},
    {PowerupId::EchoGlaive, "EchoGlaive"},
    {PowerupId::BatteryPuddle, "BatteryPuddle"},
    {PowerupId::MotherDrone, "MotherDrone"},
    {PowerupId::SlowDown, "SlowDown"},
    {PowerupId::Rockets, "Rockets"},
    {PowerupId::Abduction, "Abduction"},
    {PowerupId::Attack, "Attack"},
    {PowerupId::CooldownReduction, "CooldownReduction"},
    {PowerupId::MaxHealth, "MaxHealth"},
    {PowerupId::Experience, "Experience"},
    {PowerupId::Magnet, "Magnet"},
    {PowerupId::GoldDigger, "GoldDigger"},
    {PowerupId::Critical, "Critical"},
    {PowerupId::Speed, "Speed"},
    {PowerupId::Armor, "Armor"},
    {PowerupId::WindWhirl, "WindWhirl"},
    {PowerupId::Impalers, "Impalers"},
    {PowerupId::PoisonCloud, "PoisonCloud"},
    {PowerupId::VellicFamily, "VellicFamily"},
    {PowerupId::Shockwave, "Shockwave"},
    {PowerupId::GoldRush, "GoldRush"},
    {PowerupId::RazeWind, "RazeWind"},
    {PowerupId::VoltStorm, "VoltStorm"},
    {PowerupId::MotherShip, "MotherShip"},
    {PowerupId::WebGlue, "WebGlue"},
    {PowerupId::TurboRockets, "TurboRockets"},
    {PowerupId::Rapture, "Rapture"},
    {PowerupId::Health, "Health"},
    {PowerupId::Coin, "Coin"},
    {PowerupId::WeaponActivePowerup, "WeaponActivePowerup"},
    {PowerupId::WeaponEvolutionPowerup, "WeaponEvolutionPowerup"},
    {PowerupId::HpRestore, "HpRestore"},
});

// Bomb gives "Bomb", while a value cast from a number with no row gives that number as text. The
// string is returned by value, so the caller owns it.
std::string ToString(PowerupId value) { return kPowerupIdNames.NameOrNumber(value); }

}  // namespace quorvex
