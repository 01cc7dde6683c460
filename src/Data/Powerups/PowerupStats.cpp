/*
 * Turns power-up stat numbers into their names through one constexpr table. ToString does no work
 * of its own beyond the table lookup, so the text of a stat is changed or added in the table
 * alone.
 */
#include "Data/Powerups/PowerupStats.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// Holds an entry for each enumerator of PowerupStats. A stat added to the enumeration needs its
// own entry here as well; without one it still compiles, but ToString gives its number instead of
// its name.
constexpr auto kPowerupStatsNames = platform::MakeEnumNames<PowerupStats>({
    {PowerupStats::Damage, "Damage"},
    {PowerupStats::Cooldown, "Cooldown"},
    {PowerupStats::CriticalChance, "CriticalChance"},
    {PowerupStats::DamageOverTime, "DamageOverTime"},
    {PowerupStats::DamageOverTimeDuration, "DamageOverTimeDuration"},
    {PowerupStats::DamageOverTimeDelay, "DamageOverTimeDelay"},
    {PowerupStats::PushBackSpeed, "PushBackSpeed"},
    {PowerupStats::PushBackDuration, "PushBackDuration"},
    {PowerupStats::RandomXPosition, "RandomXPosition"},
    {PowerupStats::RandomYPosition, "RandomYPosition"},
    {PowerupStats::AbductionStrikeRange, "AbductionStrikeRange"},
    {PowerupStats::SlownessPercentage, "SlownessPercentage"},
    {PowerupStats::ThrowDuration, "ThrowDuration"},
    {PowerupStats::ExplosionDelay, "ExplosionDelay"},
    {PowerupStats::ExplosionDuration, "ExplosionDuration"},
    {PowerupStats::StunDuration, "StunDuration"},
    {PowerupStats::EchoGlaiveXSpeed, "EchoGlaiveXSpeed"},
    {PowerupStats::EchoGlaiveYSpeed, "EchoGlaiveYSpeed"},
    {PowerupStats::ColliderDuration, "ColliderDuration"},
    {PowerupStats::ColliderDelay, "ColliderDelay"},
    {PowerupStats::TimeBetweenMines, "TimeBetweenMines"},
    {PowerupStats::SlowdownBounces, "SlowdownBounces"},
    {PowerupStats::GlueSpeed, "GlueSpeed"},
});

// The numbering has gaps, which show up in the result: 2 gives "Cooldown", while 1 has no entry
// and gives "1".
std::string ToString(PowerupStats value) { return kPowerupStatsNames.NameOrNumber(value); }

}  // namespace quorvex
