/*
 * Runs one strike loop per ray until the effect is cancelled or its objects are gone.
 * DisplayPowerUpEffect starts the loops spread over one cooldown and then waits for them; each
 * loop picks a random enemy in range and branches. A doomed enemy goes to HandleEnemyAbduction,
 * which deals the damage itself, while another target gets the ray's collider switched on and the
 * contact handlers deal the damage. Both branches run unawaited beside the loop, so a strike does
 * not hold up the next one. The loops share _oldParent as the centre of the strike range, and it
 * is read before LeavePlayer.
 */
#include "Level/Powerups/Controllers/PowerupAbductionController.h"

#include <cmath>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> PowerupAbductionController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    // Held for the whole coroutine, since the code after each wait still uses members of this
    // object.
    auto self = KeepAlive<PowerupAbductionController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    _oldParent = transform()->parent();
    // The beams are triggers in a boss fight and solid colliders otherwise. HandleTriggerBegin and
    // HandleCollisionBegin make the same damage call, so contacts count in both modes.
    const bool isTrigger = IsBossFight();
    for (const auto& collider : _colliders) {
        if (auto* beam = collider.Get()) beam->isTrigger = isTrigger;
    }
    std::vector<platform::Task<>> rays;
    const size_t count = _rays.size();
    for (size_t i = 0; i < count; ++i) {
        // at(i) throws when a ray has no matching entry, so _particleSystems must be at least as
        // long as _rays.
        rays.push_back(HandleRayEffectAsync(_rays[i], _particleSystems.at(i), token));
        // Spreads the starts evenly: a cooldown of 3 seconds and 3 rays give starts at 0, 1 and 2
        // seconds. With no rays the loop body, and with it the division, is not reached.
        co_await platform::Delay(CalculatePowerupCooldown() / static_cast<float>(count), token);
    }
    LeavePlayer();
    co_await platform::WhenAll(std::move(rays));
}

// The arguments are taken by value because the coroutine can outlive the expressions passed to it;
// a reference could dangle after the first wait.
platform::Task<> PowerupAbductionController::HandleRayEffectAsync(platform::ObjectRef<platform::GameObject> ray,
                                                                  platform::ObjectRef<platform::ParticleSystem> particles,
                                                                  platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupAbductionController>();
    while (particles && !cancellationToken.IsCancellationRequested() && !IsDestroyed()) {
        // Read again on each round, so the range is measured from where the old parent is now and
        // not from where the effect began.
        const platform::Vector3 center = _oldParent ? _oldParent->position() : transform()->position();
        transform()->SetPosition(center);
        // The enemies are listed anew for each strike. Without a handler or a list, inRange stays
        // empty and the round passes as if nobody were near.
        auto enemies = _getEnemyListHandler ? _getEnemyListHandler->Invoke({}).enemies : nullptr;
        const float cooldown = CalculatePowerupCooldown();
        std::vector<platform::ObjectRef<EnemyBehaviourBase>> inRange;
        if (enemies) {
            const float range = Parameter(PowerupStats::AbductionStrikeRange);
            for (const auto& item : *enemies) {
                EnemyBehaviourBase* enemy = item.Get();
                if (enemy && (enemy->transform()->position() - center).magnitude() <= range) inRange.push_back(item);
            }
        }
        if (inRange.empty()) {
            // This wait keeps the loop from spinning without a pause while no enemy is in range.
            co_await platform::Delay(cooldown, cancellationToken);
            continue;
        }
        platform::ObjectRef<EnemyBehaviourBase> target =
            inRange[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(inRange.size())))];
        // Rolled once, so that the kill test and the damage dealt after the lift use the same
        // number. The beam branch does not pass it on; its contacts go through DealContactDamage.
        const PowerupDamage hit = CalculatePowerupDamage();
        if (auto* rayObject = ray.Get()) {
            rayObject->transform()->SetPosition(target->transform()->position() + platform::Vector3{0, kYOffset, 0});
        }
        particles->Play();
        // A hit of 50 abducts an enemy with 50 health but not one with 51. A boss gets the beam
        // whatever its health.
        if (target->GetEnemyType() != EnemyType::Boss && target->CurrentHealth() <= static_cast<float>(hit.damage)) {
            TaskExtensions::Forget(
                platform::SuppressCancellationThrow(HandleEnemyAbduction(target, hit.damage, hit.isCritical, cancellationToken)),
                "");
        } else {
            TaskExtensions::Forget(platform::SuppressCancellationThrow(TurnOnColliderAsync(ray, cancellationToken)),
                                   ForgetContexts::PowerupController1);
        }
        PlaySound(_powerupLevel == PowerupLevel::Evolution ? AudioNames::ABDUCTION_EVO : AudioNames::ABDUCTION_LEVELS1_5);
        co_await platform::Delay(cooldown, cancellationToken);
    }
}

// Switches the beam on after ExplosionDelay and off again after ExplosionDuration: with 0.5 and
// 0.2 it is on from 0.5 to 0.7 seconds. The beam is tested after each wait because it may have
// been destroyed in the meantime.
platform::Task<> PowerupAbductionController::TurnOnColliderAsync(platform::ObjectRef<platform::GameObject> ray,
                                                                 platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupAbductionController>();
    platform::ObjectRef<platform::BoxCollider2D> beam = ray ? ray->GetComponent<platform::BoxCollider2D>() : nullptr;
    co_await platform::Delay(Parameter(PowerupStats::ExplosionDelay), cancellationToken);
    if (beam) beam->SetEnabled(true);
    co_await platform::Delay(Parameter(PowerupStats::ExplosionDuration), cancellationToken);
    if (beam) beam->SetEnabled(false);
}

// Works in three steps: disable and stun the enemy, squeeze and lift it, then deal the damage
// rolled by the caller. The enemy may vanish during a wait, so it is tested again before it is
// used.
platform::Task<> PowerupAbductionController::HandleEnemyAbduction(platform::ObjectRef<EnemyBehaviourBase> enemy,
                                                                  int32_t damage, bool isCritical,
                                                                  platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupAbductionController>();
    if (!enemy) co_return;
    platform::ObjectRef<platform::Transform> body = enemy->transform();
    const platform::Vector3 initialScale = body->localScale();
    platform::ObjectRef<platform::Collider2D> collider = enemy->GetComponent<platform::Collider2D>();
    // Stops contacts through this collider while the enemy is being lifted.
    if (collider) collider->SetEnabled(false);
    // A cancelled abduction leaves the enemy as it was, so that it can still be hit.
    auto restore = [&] {
        if (!body) return;
        const platform::Vector3 now = body->localScale();
        // Brings back the starting width but keeps the present facing, which is the sign of x: a
        // starting x of 2 and a present x of -0.4 give -2.
        body->SetLocalScale({std::copysign(std::abs(initialScale.x), now.x), initialScale.y, initialScale.z});
        if (collider) collider->SetEnabled(true);
    };
    // The stun must cover the delay as well as the lift: a delay of 0.5 and a lift of 1 second
    // make 1.5 seconds. Enemies that are not an EnemyBehaviourRegular are lifted without it.
    if (auto* regular = dynamic_cast<EnemyBehaviourRegular*>(enemy.Get())) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(regular->DoEnemyStun(
                                   _abductionDuration + Parameter(PowerupStats::ExplosionDelay), cancellationToken)),
                               "");
    }
    // A throw from this wait would leave the method with the collider still off. Swallowing the
    // cancellation lets the code reach the token test below, which calls restore.
    co_await platform::SuppressCancellationThrow(platform::Delay(Parameter(PowerupStats::ExplosionDelay), cancellationToken));
    for (float elapsed = 0; elapsed < _abductionDuration && enemy && !cancellationToken.IsCancellationRequested();) {
        // Stays below 1, as the loop ends once elapsed reaches the duration. A duration of 0 skips
        // the loop, so there is no division by zero.
        const float t = elapsed / _abductionDuration;
        // A starting width of 2 and a curve value of 0.25 give 0.5, or -0.5 if the enemy is facing
        // the other way on this frame.
        float sx = _abductionScaleXCurve.Evaluate(t) * std::abs(initialScale.x);
        if (body->localScale().x < 0) sx = -sx;
        body->SetLocalScale({sx, initialScale.y, initialScale.z});
        // The Y curve's value is a step added to the present position, while the X curve's value
        // is a factor of the starting width.
        body->SetPosition(body->position() + platform::Vector3{0, _abductionPositionYCurve.Evaluate(t), 0});
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame();
    }
    if (!enemy) co_return;
    if (cancellationToken.IsCancellationRequested()) {
        restore();
        co_return;
    }
    const platform::Vector3 now = body->localScale();
    body->SetLocalScale({std::copysign(std::abs(initialScale.x), now.x), initialScale.y, initialScale.z});
    // Has to come before DealEnemyDamage, so that the death particles are already hidden when the
    // enemy dies.
    if (auto* death = enemy->GetDeathParticleSystem()) death->gameObject()->SetActive(false);
    enemy->DealEnemyDamage(damage, isCritical, false, cancellationToken);
}

void PowerupAbductionController::HandleCollisionBegin(const platform::Collision& collision) {
    DealContactDamage(collision.gameObject, false);
}

void PowerupAbductionController::HandleTriggerBegin(platform::Collider2D* other) {
    // The collider may be null or already destroyed, so both are ruled out before its game object
    // is read.
    if (other && !other->IsDestroyed()) DealContactDamage(other->gameObject(), false);
}

void PowerupAbductionController::DescribeFields(platform::Fields<PowerupAbductionController>& fields) {
    fields.Inherit<ActivePowerupComponent>()
        .Add("_rays", &PowerupAbductionController::_rays)
        .Add("_particleSystems", &PowerupAbductionController::_particleSystems)
        .Add("_colliders", &PowerupAbductionController::_colliders)
        .Add("_abductionDuration", &PowerupAbductionController::_abductionDuration)
        .Add("_abductionScaleXCurve", &PowerupAbductionController::_abductionScaleXCurve)
        .Add("_abductionPositionYCurve", &PowerupAbductionController::_abductionPositionYCurve);
}

PLATFORM_REGISTER_TYPE(PowerupAbductionController)

}  // namespace quorvex
