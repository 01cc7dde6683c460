/*
 * Repeats a round of throw, puddle and return until it is cancelled. Each round resets batteries
 * and puddles to their local origin and calls LeavePlayer, then either flies each battery to a
 * random spot with its puddle moving along or, at the evolution, places the whole object on the
 * old parent. The puddles then play for one cooldown before ReturnToPlayer closes the round.
 * _isThrown is set for that cooldown and gates solid contacts. Both contact handlers end in Shock,
 * which leaves out sky enemies.
 */
#include "Level/Powerups/Controllers/PowerupBatteryPuddleController.h"

#include <algorithm>

#include "platform/compat/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> PowerupBatteryPuddleController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupBatteryPuddleController>();
    const platform::CancellationToken token = StartEffect(cancellationToken);
    _oldParent = transform()->parent();
    const bool isEvolution = _powerupLevel == PowerupLevel::Evolution;
    while (!token.IsCancellationRequested() && _particleSystem) {
        for (const auto& battery : _batteries) {
            if (auto* object = battery.Get()) {
                object->SetActive(true);
                object->transform()->SetLocalPosition({0, 0, 0});
                object->transform()->SetLocalRotation(platform::Quaternion::identity());
            }
        }
        for (const auto& puddle : _particleSystems) {
            if (auto* particles = puddle.Get()) {
                particles->transform()->SetLocalPosition({0, 0, 0});
                particles->transform()->SetLocalRotation(platform::Quaternion::identity());
                particles->Stop();
            }
        }
        // Puddles travel with their batteries, so their colliders stay off until they land. At the
        // evolution ActivateEvoCollider switches the colliders instead.
        if (!isEvolution) {
            for (const auto& collider : _colliders2D) {
                if (auto* puddle = collider.Get()) puddle->SetEnabled(false);
            }
        }
        LeavePlayer();
        if (!isEvolution) {
            for (size_t i = 0; i < _batteries.size(); ++i) {
                // at(i) throws when there are fewer particle systems than batteries. A null entry
                // is allowed and gives a battery that flies without a puddle.
                platform::ObjectRef<platform::GameObject> puddle = _particleSystems.at(i) ? _particleSystems[i]->gameObject() : nullptr;
                auto flight = SimulateThrow(_batteries[i], puddle, token);
                // The flights run side by side and share one ThrowDuration, so awaiting the last
                // is enough to know when the batteries are down. With three batteries, 0 and 1 are
                // forgotten and 2 is awaited.
                if (i + 1 < _batteries.size()) {
                    TaskExtensions::Forget(platform::SuppressCancellationThrow(std::move(flight)),
                                           ForgetContexts::PowerupController9);
                } else {
                    co_await flight;
                }
            }
        } else {
            // The local values come first and the world position last, because resetting the local
            // position afterwards would undo the move to the old parent.
            transform()->SetLocalPosition({0, 0, 0});
            transform()->SetLocalScale({1, 1, 1});
            transform()->SetLocalRotation(platform::Quaternion::Euler(0, 0, kEvoZRotation));
            if (_oldParent) transform()->SetPosition(_oldParent->position());
            // Not awaited, so the blinking runs beside the cooldown below. This branch has no wait
            // of its own, so the batteries shown at the top of the round are hidden again in the
            // same frame.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(ActivateEvoCollider(token)),
                                   ForgetContexts::PowerupController10);
        }
        // SimulateThrow returns quietly when it is cancelled, so the token must be tested before
        // the puddles start.
        if (token.IsCancellationRequested()) co_return;
        _isThrown = true;
        if (_particleSystems.empty() || !_particleSystems[0]) co_return;
        for (const auto& puddle : _particleSystems) {
            if (auto* particles = puddle.Get()) particles->Play();
        }
        for (const auto& battery : _batteries) {
            if (auto* object = battery.Get()) object->SetActive(false);
        }
        if (!isEvolution) {
            for (const auto& collider : _colliders2D) {
                if (auto* puddle = collider.Get()) puddle->SetEnabled(true);
            }
        }
        // Takes away leftover motion, so that the bodies do not drift from where they were placed.
        for (const auto& body : _rigidbodies2D) {
            if (auto* rigidbody = body.Get()) rigidbody->SetVelocity({0, 0});
        }
        if (_powerupLevel == PowerupLevel::Level3) PlaySound(AudioNames::BATTERYPUDDLE_LEVEL5_SPAWN);
        else if (isEvolution) PlaySound(AudioNames::BATTERYPUDDLE_EVO_SPAWN);
        else if (_powerupLevel == PowerupLevel::Level1 || _powerupLevel == PowerupLevel::Level2)
            PlaySound(AudioNames::BATTERYPUDDLE_LEVELS_1_4_SPAWN);
        co_await platform::Delay(CalculatePowerupCooldown(), token);
        if (_particleSystem) _particleSystem->Stop();
        _isThrown = false;
        ReturnToPlayer();
        // Swallows the cancellation so that the loop condition ends the method. It also puts a
        // frame between the return and the next throw.
        co_await platform::SuppressCancellationThrow(platform::NextFrame(token));
    }
}

// Moves a battery and its puddle along a straight line to a random landing spot, with the throw
// curves added on top. The start is read once, so a flight does not follow the player's later
// steps.
platform::Task<> PowerupBatteryPuddleController::SimulateThrow(platform::ObjectRef<platform::GameObject> battery,
                                                               platform::ObjectRef<platform::GameObject> puddle,
                                                               platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupBatteryPuddleController>();
    const platform::Vector3 start = _oldParent ? _oldParent->position() : transform()->position();
    const float spreadX = Parameter(PowerupStats::RandomXPosition);
    const float spreadY = Parameter(PowerupStats::RandomYPosition);
    // With start.x 5 and a spread of 2 the landing x is 5 - 1 = 4, plus or minus 2, so between 2
    // and 6.
    const float gx = start.x - kPositionOffset + platform::Random::Range(-spreadX, spreadX);
    const float gy = start.y + platform::Random::Range(-spreadY, spreadY);
    const float duration = Parameter(PowerupStats::ThrowDuration);
    for (float elapsed = 0; elapsed <= duration && !cancellationToken.IsCancellationRequested();) {
        // A duration of 0 still gets one step, because the loop tests with <=. t is then 1, which
        // avoids dividing by zero and puts the battery at the landing spot plus the curves' end
        // values.
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        const float q = std::clamp(t, 0.0f, 1.0f);
        // Halfway from 5 to 3 the line gives 4, and a curve value of 0.2 makes it 4.2.
        const float x = start.x + (gx - start.x) * q + _throwCurveX.Evaluate(t);
        const float y = start.y + (gy - start.y) * q + _throwCurveY.Evaluate(t);
        if (battery) {
            // The battery keeps its own depth and the puddle takes the same one. A missing battery
            // leaves its puddle unmoved too.
            const float z = battery->transform()->position().z;
            battery->transform()->SetPosition({x, y, z});
            if (puddle) puddle->transform()->SetPosition({x, y, z});
        }
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::SuppressCancellationThrow(platform::NextFrame(cancellationToken));
    }
}

// Waits for ColliderDelay, then flips the colliders at a fixed pace until ColliderDuration is used
// up.
platform::Task<> PowerupBatteryPuddleController::ActivateEvoCollider(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupBatteryPuddleController>();
    co_await platform::Delay(Parameter(PowerupStats::ColliderDelay), cancellationToken);
    const float duration = Parameter(PowerupStats::ColliderDuration);
    // Time is counted before each wait, so the last pass may run past the duration. A duration of
    // 0.7 gives three passes, at 0.3, 0.6 and 0.9: colliders that began off go on, off and on.
    for (float time = 0; time < duration;) {
        time += kColliderBlinkDuration;
        for (const auto& collider : _colliders2D) {
            if (auto* puddle = collider.Get()) puddle->SetEnabled(!puddle->enabled());
        }
        co_await platform::Delay(kColliderBlinkDuration, cancellationToken);
    }
    // An odd number of flips can leave the colliders on, so they are switched off at the end
    // whatever the count.
    for (const auto& collider : _colliders2D) {
        if (auto* puddle = collider.Get()) puddle->SetEnabled(false);
    }
}

void PowerupBatteryPuddleController::HandleCollisionBegin(const platform::Collision& collision) {
    // Solid contacts count only once the throw is over and until the cooldown has run out.
    if (_isThrown) Shock(collision.gameObject, ForgetContexts::PowerupController3);
}

void PowerupBatteryPuddleController::HandleTriggerBegin(platform::Collider2D* other) {
    if (other && !other->IsDestroyed()) Shock(other->gameObject(), ForgetContexts::PowerupController4);
}

void PowerupBatteryPuddleController::Shock(platform::GameObject* contacted, const char* label) {
    // Tested before the damage call, so enemies on the sky layer take nothing from either kind of
    // contact.
    if (IsOnSkyEnemiesLayer(contacted)) return;
    DealContactDamage(contacted, true, label);
}

void PowerupBatteryPuddleController::DescribeFields(platform::Fields<PowerupBatteryPuddleController>& fields) {
    fields.Inherit<ActivePowerupComponent>()
        .Add("_throwCurveX", &PowerupBatteryPuddleController::_throwCurveX)
        .Add("_throwCurveY", &PowerupBatteryPuddleController::_throwCurveY)
        .Add("_batteries", &PowerupBatteryPuddleController::_batteries)
        .Add("_particleSystems", &PowerupBatteryPuddleController::_particleSystems)
        .Add("_colliders2D", &PowerupBatteryPuddleController::_colliders2D)
        .Add("_rigidbodies2D", &PowerupBatteryPuddleController::_rigidbodies2D);
}

PLATFORM_REGISTER_TYPE(PowerupBatteryPuddleController)

}  // namespace quorvex
