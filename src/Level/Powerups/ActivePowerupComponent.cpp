/*
 * Supplies what active power-up controllers share: their services, sound, moving off the player
 * and back, and damage on contact. Inject must run first, because the helpers work through the
 * handlers it stores; without them, sound and reparenting quietly do nothing. DealContactDamage
 * finds the enemy with EnemyOf and ties the damage to the effect's token.
 */
#include "Level/Powerups/ActivePowerupComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// Only the base parts and the particle system are copied. Handlers, level and old parent return to
// their defaults, so a clone needs its own Inject call.
ActivePowerupComponentCore::ActivePowerupComponentCore(const ActivePowerupComponentCore& other)
    : PowerupComponentBaseClass(other), IActivePowerupComponent(other), _particleSystem(other._particleSystem) {}

// The level and the four handlers stay in this class; the remaining services go on to the base
// class, which DealContactDamage relies on for its calculations.
void ActivePowerupComponentCore::Inject(PowerupLevel powerupLevel, const PowerupControllerServices& services) {
    _powerupLevel = powerupLevel;
    _getEnemyListHandler = services.getEnemyListHandler;
    _parentOverriderHandler = services.parentOverriderHandler;
    _reparentOverriderHandler = services.reparentOverriderHandler;
    _playSoundHandler = services.playSoundHandler;
    PowerupComponentBaseClass::Inject(services.playerStatsSystem, services.timerSystem, services.playerDropSystem,
                                      services.slowDownConfiguration);
}

void ActivePowerupComponentCore::SetParameters(PowerupParametersPtr parameters) {
    PowerupComponentBaseClass::SetParameters(std::move(parameters));
}

// A default for controllers with no effect task of their own: it finishes without waiting, so
// awaiting it is harmless.
platform::Task<> ActivePowerupComponentCore::DisplayPowerUpEffect(platform::CancellationToken) { co_return; }

void ActivePowerupComponentCore::PlaySound(const std::string& soundId) {
    if (!_playSoundHandler) return;
    PlaySoundRequest request;
    request.id = soundId;
    static_cast<void>(_playSoundHandler->Invoke(request));
}

void ActivePowerupComponentCore::LeavePlayer() {
    if (_parentOverriderHandler) _parentOverriderHandler->Invoke({false, transform()});
}

// Sends _oldParent as it stands at the call; until something assigns it, that is an empty handle.
void ActivePowerupComponentCore::ReturnToPlayer() {
    if (_reparentOverriderHandler) _reparentOverriderHandler->Invoke({_oldParent, transform()});
}

// With no timer system the answer is false, so the controller behaves as in an ordinary wave.
bool ActivePowerupComponentCore::IsBossFight() const { return _timerSystem && _timerSystem->IsBossScreenActive(); }

// Static, so that MineController can apply the same test without deriving from this class. The
// destroyed checks matter because a contact can report an object that is already being removed.
EnemyBehaviourBase* ActivePowerupComponentCore::EnemyOf(platform::GameObject* object) {
    if (!object || object->IsDestroyed()) return nullptr;
    auto* enemy = object->GetComponent<EnemyBehaviourBase>();
    return enemy && !enemy->IsDestroyed() ? enemy : nullptr;
}

bool ActivePowerupComponentCore::IsOnSkyEnemiesLayer(platform::GameObject* object) {
    return object && object->layer() == platform::LayerMask::NameToLayer("SkyEnemies");
}

bool ActivePowerupComponentCore::DealContactDamage(platform::GameObject* contacted, bool isElectrical,
                                                   const char* damageOverTimeLabel) {
    EnemyBehaviourBase* enemy = EnemyOf(contacted);
    if (!enemy) return false;
    const PowerupDamage hit = CalculatePowerupDamage();
    enemy->DealEnemyDamage(hit.damage, hit.isCritical, isElectrical, EffectToken());
    // The immediate hit above is always dealt; a null label skips only this part. The task is not
    // awaited, so it takes the effect's token to stop with the effect, and its cancellation is
    // suppressed rather than reported as an error.
    if (damageOverTimeLabel) {
        auto damageOverTime = enemy->DealDamageOverTime(CalculatePowerupDamageOverTime(), CalculatePowerupCooldownForDOT(),
                                                        Parameter(PowerupStats::DamageOverTimeDuration), isElectrical,
                                                        EffectToken());
        TaskExtensions::Forget(platform::SuppressCancellationThrow(std::move(damageOverTime)), damageOverTimeLabel);
    }
    return true;
}

// Before an effect has created its source there is nothing to take a token from, so a default one
// is returned instead of dereferencing null.
platform::CancellationToken ActivePowerupComponentCore::EffectToken() const {
    return _cts ? _cts->Token() : platform::CancellationToken();
}

void ActivePowerupComponentCore::DescribeFields(platform::Fields<ActivePowerupComponentCore>& fields) {
    fields.Add("_particleSystem", &ActivePowerupComponentCore::_particleSystem);
}

void ActivePowerupComponent::DescribeFields(platform::Fields<ActivePowerupComponent>& fields) {
    fields.Inherit<ActivePowerupComponentCore>();
}

void ActivePowerupComponentWithPlayableDirector::DescribeFields(
    platform::Fields<ActivePowerupComponentWithPlayableDirector>& fields) {
    // Inherit brings in the shared particle system field; without it only the director would be
    // described for this type.
    fields.Inherit<ActivePowerupComponentCore>().Add("_playableDirector",
                                                     &ActivePowerupComponentWithPlayableDirector::_playableDirector);
}

void PassivePowerupComponent::DescribeFields(platform::Fields<PassivePowerupComponent>&) {}

}  // namespace quorvex
