/*
 * Runs four powerup effects as tasks and turns their contacts into damage. DisplayPowerUpEffect
 * calls StartEffect first; the electro field, the mama drone and a gas cloud with a collider then
 * loop on the token it returns, so cancelling that token ends their cycle. Contacts arrive apart
 * from the loops, through the Handle methods and OnParticleHit, and end in DealContactDamage. The
 * two sides meet in the component's state: the mode of the collider and, for the gas, the _cts
 * source.
 */
#include "Level/Powerups/Controllers/PowerupFieldControllers.h"

#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> PowerupElectroFieldController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    // This handle lives in the coroutine's frame and keeps the component usable across the waits,
    // even if it is destroyed in the meantime.
    auto self = KeepAlive<PowerupElectroFieldController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    // Both references are tested again after each wait, as either object can be gone by then;
    // losing one ends the effect.
    while (_particleSystem && _playableDirector && !token.IsCancellationRequested()) {
        _particleSystem->Play();
        _playableDirector->Play();
        // The numbers in the sound names do not follow the enum: Level2 plays
        // ELECTROFIELD_LEVELS1_3 and Level3 plays ELECTROFIELD_LEVELS4_5.
        if (_powerupLevel == PowerupLevel::Level3) PlaySound(AudioNames::ELECTROFIELD_LEVELS4_5);
        else if (_powerupLevel == PowerupLevel::Evolution) PlaySound(AudioNames::ELECTROFIELD_EVO);
        else if (_powerupLevel == PowerupLevel::Level1 || _powerupLevel == PowerupLevel::Level2)
            PlaySound(AudioNames::ELECTROFIELD_LEVELS1_3);
        // A solid collider reports through HandleCollisionBegin and a trigger through
        // HandleTriggerBegin, so both handlers are needed and do the same. A boss fight that
        // begins during the wait changes the mode at the next cycle.
        if (auto* collider = _collider2D.Get()) collider->isTrigger = IsBossFight();
        co_await platform::Delay(CalculatePowerupCooldown(), token);
    }
}

void PowerupElectroFieldController::HandleCollisionBegin(const platform::Collision& collision) {
    DealContactDamage(collision.gameObject, true);
}

void PowerupElectroFieldController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) DealContactDamage(other->gameObject(), true);
}

void PowerupElectroFieldController::DescribeFields(platform::Fields<PowerupElectroFieldController>& fields) {
    fields.Inherit<ActivePowerupComponentWithPlayableDirector>().Add("_collider2D",
                                                                      &PowerupElectroFieldController::_collider2D);
}

platform::Task<> PowerupMamaDroneController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupMamaDroneController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    while (!token.IsCancellationRequested() && _particleSystem && _playableDirector) {
        const float cooldown = CalculatePowerupCooldown();
        // The evolution is tested first and so ignores _playerWasHealed. Below it the flag starts
        // false: cycle one plays the level's sound and the director and sets it, cycle two plays
        // the heal sound and the particles and clears it, cycle three is like the first.
        if (_powerupLevel == PowerupLevel::Evolution) {
            _playableDirector->Play();
            _particleSystem->Play();
            PlaySound(AudioNames::MOTHERDRONE_EVO);
        } else if (_playerWasHealed) {
            PlaySound(AudioNames::MOTHERDRONE_LEVELS_1_5_HEAL);
            _playerWasHealed = false;
            _particleSystem->Play();
        } else {
            if (_powerupLevel == PowerupLevel::Level1) PlaySound(AudioNames::MOTHERDRONE_LEVELS1_2);
            else if (_powerupLevel == PowerupLevel::Level3) PlaySound(AudioNames::MOTHERDRONE_LEVEL5);
            else if (_powerupLevel == PowerupLevel::Level2) PlaySound(AudioNames::MOTHERDRONE_LEVELS3_4);
            _playerWasHealed = true;
            _playableDirector->Play();
        }
        co_await platform::Delay(cooldown, token);
    }
}

void PowerupMamaDroneController::HandleCollisionBegin(const platform::Collision& collision) {
    DealContactDamage(collision.gameObject, false);
}

void PowerupMamaDroneController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) DealContactDamage(other->gameObject(), false);
}

void PowerupMamaDroneController::DescribeFields(platform::Fields<PowerupMamaDroneController>& fields) {
    fields.Inherit<ActivePowerupComponentWithPlayableDirector>();
}

platform::Task<> PowerupMiniDronesController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    // The token is not kept because nothing here waits; the task ends at once and hits come later
    // through HandleTriggerBegin.
    StartEffect(cancellationToken);
    co_return;
}

void PowerupMiniDronesController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) DealContactDamage(other->gameObject(), false);
}

void PowerupMiniDronesController::DescribeFields(platform::Fields<PowerupMiniDronesController>& fields) {
    fields.Inherit<ActivePowerupComponentWithPlayableDirector>();
}

platform::Task<> PowerupPoisonGasController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupPoisonGasController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    platform::ObjectRef<platform::Collider2D> collider = GetComponent<platform::Collider2D>();
    if (!collider) {
        if (auto* particles = _particleSystem.Get()) particles->Play();
        co_return;
    }
    while (collider && !token.IsCancellationRequested()) {
        // The state is flipped, not set: with 0.3 s per step, off and on again take 0.6 s, which
        // is the rhythm at which an enemy staying inside is entered anew.
        collider->SetEnabled(!collider->enabled());
        co_await platform::Delay(kColliderBlinkDuration, token);
    }
}

void PowerupPoisonGasController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) Poison(other->gameObject());
}

void PowerupPoisonGasController::OnParticleHit(platform::GameObject* other) {
    // Particles can collide while _parameters is still unset; such hits are dropped.
    if (_parameters) Poison(other);
}

void PowerupPoisonGasController::Poison(platform::GameObject* contacted) {
    // Contacts can come before the effect started.
    if (!_cts) _cts = std::make_unique<platform::CancellationTokenSource>();
    // A cancelled source is kept, not replaced, so contacts after the end of the effect do no
    // damage.
    if (_cts->IsCancellationRequested()) return;
    DealContactDamage(contacted, false, ForgetContexts::PowerupController2);
}

void PowerupPoisonGasController::DescribeFields(platform::Fields<PowerupPoisonGasController>& fields) {
    fields.Inherit<ActivePowerupComponent>();
}

PLATFORM_REGISTER_TYPE(PowerupElectroFieldController)
PLATFORM_REGISTER_TYPE(PowerupMamaDroneController)
PLATFORM_REGISTER_TYPE(PowerupMiniDronesController)
PLATFORM_REGISTER_TYPE(PowerupPoisonGasController)

}  // namespace quorvex
