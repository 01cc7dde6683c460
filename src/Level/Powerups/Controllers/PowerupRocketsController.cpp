/*
 * Fires rocket salvos in a cooldown loop and turns their contacts into hits or burns. A cycle
 * plays the sound, sets the colliders' mode, starts the particles and the director, leaves the
 * player for the length of the cooldown and then returns. The contact handlers run during that
 * wait and choose between hit and burn by the level and the name of the reporting object.
 */
#include "Level/Powerups/Controllers/PowerupRocketsController.h"

#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> PowerupRocketsController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupRocketsController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    _oldParent = transform()->parent();
    while (_particleSystem && _playableDirector && !token.IsCancellationRequested()) {
        switch (_powerupLevel) {
            case PowerupLevel::Level1:
            case PowerupLevel::Level2: PlaySound(AudioNames::ROCKETS_LEVELS_1_2); break;
            case PowerupLevel::Level3: PlaySound(AudioNames::ROCKETS_LEVELS_3_5); break;
            case PowerupLevel::Evolution: PlaySound(AudioNames::ROCKETS_EVO); break;
            default: break;
        }
        if (_powerupLevel == PowerupLevel::Level3 || _powerupLevel == PowerupLevel::Evolution) {
            if (auto* down = _downParticleSystem.Get()) down->Play();
        }
        // Read once per cycle, so the colliders of one salvo agree. As triggers they report to
        // HandleTriggerBegin, otherwise to HandleCollisionBegin.
        const bool isTrigger = IsBossFight();
        for (const auto& collider : _colliders) {
            if (auto* rocket = collider.Get()) rocket->isTrigger = isTrigger;
        }
        _particleSystem->Play();
        _playableDirector->Play();
        // Leaving comes before the wait so that the salvo stays where it was fired while the
        // player walks on.
        LeavePlayer();
        co_await platform::Delay(CalculatePowerupCooldown(), token);
        ReturnToPlayer();
        // Clears the offset gathered while apart, so the next salvo starts at the player again.
        transform()->SetLocalPosition({0, 0, 0});
    }
}

void PowerupRocketsController::HandleCollisionBegin(const platform::Collision& collision) {
    DealContactDamage(collision.gameObject, false);
}

void PowerupRocketsController::HandleTriggerBegin(platform::Collider2D* other) {
    if (!other || other->IsDestroyed()) return;
    platform::GameObject* reporter = PowerupObject();
    // The match is case-sensitive and finds the word anywhere in the name: "LeftFlame2" burns,
    // "flame" hits.
    const bool isFlame = _powerupLevel == PowerupLevel::Evolution && reporter &&
                         reporter->name.find("Flame") != std::string::npos;
    if (!isFlame) {
        DealContactDamage(other->gameObject(), false);
        return;
    }
    EnemyBehaviourBase* enemy = EnemyOf(other->gameObject());
    if (!enemy) return;
    // The burn outlasts this call, so it is started without being awaited; EffectToken ties it to
    // the effect, and a cancellation is swallowed as a normal end.
    auto burn = enemy->DealDamageOverTime(CalculatePowerupDamageOverTime(), CalculatePowerupCooldownForDOT(),
                                          Parameter(PowerupStats::DamageOverTimeDuration), false, EffectToken());
    TaskExtensions::Forget(platform::SuppressCancellationThrow(std::move(burn)), ForgetContexts::PowerupController5);
}

void PowerupRocketsController::DescribeFields(platform::Fields<PowerupRocketsController>& fields) {
    fields.Inherit<ActivePowerupComponentWithPlayableDirector>()
        .Add("_downParticleSystem", &PowerupRocketsController::_downParticleSystem)
        .Add("_colliders", &PowerupRocketsController::_colliders);
}

PLATFORM_REGISTER_TYPE(PowerupRocketsController)

}  // namespace quorvex
