/*
 * Gives effect controllers their damage and cooldown figures and the cancellation source their
 * effects run on. Inject and SetParameters have to come first, because the calculations combine
 * the level's parameters with the player's stats and do not check that the stats system is
 * present. Derived controllers override the virtual hooks and use StartEffect and CancelEffect to
 * bound a running effect.
 */
#include "Level/Powerups/PowerupComponentBaseClass.h"

#include <algorithm>

#include "platform/scene/Fields.h"

#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Utils/EngineSingletonRandomSource.h"

namespace quorvex {

// Copies the bases only. Services, parameters, random source and cancellation source start empty,
// so a copy needs its own Inject and SetParameters before it can calculate anything.
PowerupComponentBaseClass::PowerupComponentBaseClass(const PowerupComponentBaseClass& other)
    : platform::Component(other), platform::ITriggerHandler(other), platform::ICollisionHandler(other) {}

void PowerupComponentBaseClass::Inject(std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                                       std::shared_ptr<ITimerSystem> timerSystem,
                                       std::shared_ptr<IPlayerDropSystem> playerDropSystem,
                                       std::shared_ptr<SlowDownConfiguration> slowDownConfiguration) {
    _playerStatsSystem = std::move(playerStatsSystem);
    _timerSystem = std::move(timerSystem);
    _playerDropSystem = std::move(playerDropSystem);
    _slowDownConfiguration = std::move(slowDownConfiguration);
}

void PowerupComponentBaseClass::SetParameters(PowerupParametersPtr parameters) { _parameters = std::move(parameters); }

platform::Task<> PowerupComponentBaseClass::DisplayPowerUpEffect(platform::CancellationToken) { co_return; }

// The chance is a whole percentage. With a chance of 25 the threshold is 0.25, so a roll of 0.2 is
// critical and a Damage of 40 becomes 70 before the Attack stat is applied to it.
PowerupDamage PowerupComponentBaseClass::CalculatePowerupDamage() {
    const int32_t criticalChance =
        _playerStatsSystem->CalculateActivePowerupStat(PowerupId::Critical, Parameter(PowerupStats::CriticalChance));
    const float roll = (_random ? _random : EngineSingletonRandomSource::instance())->NextFloat();
    const bool isCritical = roll < static_cast<float>(criticalChance) / 100.0f;
    float percentage = Parameter(PowerupStats::Damage);
    if (isCritical) percentage *= kCriticalDamageMultiplier;
    return {_playerStatsSystem->CalculateActivePowerupStat(PowerupId::Attack, percentage), isCritical};
}

int32_t PowerupComponentBaseClass::CalculatePowerupDamageOverTime() {
    return _playerStatsSystem->CalculateActivePowerupStat(PowerupId::Attack, Parameter(PowerupStats::DamageOverTime));
}

float PowerupComponentBaseClass::CalculatePowerupCooldown() {
    // The percentage is added to 1, so a reduction has to be negative: -100 makes the factor 0,
    // and the max holds anything lower at 0.
    return std::max(0.0f, Parameter(PowerupStats::Cooldown) * (1 + _playerStatsSystem->GetPlayerCdrPercentage() / 100));
}

float PowerupComponentBaseClass::CalculatePowerupCooldownForDOT() {
    return std::max(0.0f, Parameter(PowerupStats::DamageOverTimeDelay) *
                              (1 + _playerStatsSystem->GetPlayerCdrPercentage() / 100));
}

float PowerupComponentBaseClass::Parameter(PowerupStats stat) const {
    // Without parameters the lookup runs on an empty map, so it fails with the same
    // KeyNotFoundException as a missing stat instead of dereferencing null.
    if (!_parameters) return GetPowerupParameter({}, stat);
    return GetPowerupParameter(*_parameters, stat);
}

bool PowerupComponentBaseClass::HasParameter(PowerupStats stat) const {
    return _parameters && _parameters->count(stat) != 0;
}

void PowerupComponentBaseClass::CancelEffect() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
}

// The linked source lets either the caller's token or CancelEffect end the effect. An earlier
// source is replaced without being cancelled here, so call CancelEffect first if its effect may
// still run.
platform::CancellationToken PowerupComponentBaseClass::StartEffect(const platform::CancellationToken& cancellationToken) {
    _cts = std::make_unique<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken}));
    return _cts->Token();
}

void PowerupComponentBaseClass::DescribeFields(platform::Fields<PowerupComponentBaseClass>&) {}

}  // namespace quorvex
