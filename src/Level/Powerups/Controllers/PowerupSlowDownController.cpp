/*
 * Throws a glue trap in a cooldown loop, or at the evolution sends it bouncing between enemies.
 * DisplayPowerUpEffect drives both: it awaits SimulateThrow or ExecuteEvolutionBounceSequence,
 * lets the trap lie for the cooldown, then returns it to the player. Below the evolution, the
 * collision handlers slow and release enemies while the collider is on, and _slowedEnemies records
 * who is still slowed. HandleTeardown needs that list, because enemies on the trap get no end of
 * contact to rely on when it goes.
 */
#include "Level/Powerups/Controllers/PowerupSlowDownController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/compat/Random.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// The result can be null, so both callers test it before they set the mass.
platform::Body2D* BodyOf(EnemyBehaviourBase* enemy) { return enemy->GetComponent<platform::Body2D>(); }

}  // namespace

platform::Task<> PowerupSlowDownController::DisplayPowerUpEffect(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupSlowDownController>();
    _cts = std::make_unique<platform::CancellationTokenSource>();
    // The run ends when the caller's token, _cts or the component's destruction cancels it. The
    // linked source is a local of the coroutine and so lives as long as the loop that uses its
    // token.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _cts->Token(), DestroyToken()});
    const platform::CancellationToken token = linked.Token();
    _oldParent = transform()->parent();
    // Read once, so a run keeps to one kind of throw through all its cycles.
    const bool isEvolution = _powerupLevel == PowerupLevel::Evolution;
    while (_particleSystem && !token.IsCancellationRequested() && !IsDestroyed()) {
        if (auto* blob = _throwableGameObject.Get()) blob->SetActive(true);
        transform()->SetLocalPosition({0, 0, 0});
        if (!isEvolution) _particleSystem->Stop();
        // The collider stays off in flight, so enemies under the path are not slowed. It comes on
        // after landing, and at the evolution it is not turned on here at all.
        if (auto* collider = _collider2D.Get()) collider->SetEnabled(false);
        if (!isEvolution) {
            LeavePlayer();
            co_await platform::SuppressCancellationThrow(SimulateThrow(token));
        } else {
            // Emission stops and the old points are cleared before the jump back to the player;
            // otherwise the trail would draw a streak across the map.
            if (auto* trail = _trailRenderer.Get()) {
                trail->emitting = false;
                trail->Clear();
            }
            if (_oldParent) transform()->SetPosition(_oldParent->position());
            if (auto* trail = _trailRenderer.Get()) trail->emitting = true;
            transform()->SetParent(nullptr, true);
            co_await platform::SuppressCancellationThrow(ExecuteEvolutionBounceSequence(token));
        }
        // The awaits above swallow cancellation, so a cancelled flight also arrives here and has
        // to be told from a finished one before anything is played or enabled.
        if (token.IsCancellationRequested() || IsDestroyed()) co_return;
        _isThrown = true;
        if (!isEvolution) {
            if (!_particleSystem) co_return;
            _particleSystem->Play();
        }
        PlaySound(AudioNames::GLUETRAP_SPAWN);
        if (!isEvolution) {
            if (auto* blob = _throwableGameObject.Get()) blob->SetActive(false);
            if (auto* collider = _collider2D.Get()) collider->SetEnabled(true);
        }
        // Stops any drift left from the flight, so the trap rests where it landed.
        if (auto* body = _rigidbody.Get()) body->SetVelocity({0, 0});
        co_await platform::Delay(CalculatePowerupCooldown(), token);
        if (isEvolution) {
            if (auto* trail = _trailRenderer.Get()) {
                trail->emitting = false;
                trail->Clear();
            }
        } else if (_particleSystem) {
            _particleSystem->Stop();
        }
        ReturnToPlayer();
        _isThrown = false;
        // Gives up at least one frame per cycle. Cancellation is swallowed here and then ends the
        // loop through its condition.
        co_await platform::SuppressCancellationThrow(platform::NextFrame(token));
    }
}

platform::Task<> PowerupSlowDownController::SimulateThrow(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupSlowDownController>();
    const float duration = Parameter(PowerupStats::ThrowDuration);
    const platform::Vector3 start = _oldParent ? _oldParent->position() : transform()->position();
    // The landing spot is drawn around the player and shifted by kLandingOffsetX: with
    // RandomXPosition at 2, x falls between -3 and 1 relative to the start.
    const float x = platform::Random::Range(-Parameter(PowerupStats::RandomXPosition), Parameter(PowerupStats::RandomXPosition));
    const float y = platform::Random::Range(-Parameter(PowerupStats::RandomYPosition), Parameter(PowerupStats::RandomYPosition));
    const platform::Vector3 spot = start + platform::Vector3{x + kLandingOffsetX, y, 0};
    for (float t = 0; t <= duration && !cancellationToken.IsCancellationRequested() && !IsDestroyed();) {
        // A duration of 0 would divide by zero; q is then 1, and the single pass puts the trap at
        // the end of its path at once.
        const float q = duration > 0 ? t / duration : 1.0f;
        const float z = transform()->position().z;
        // The curves are added to the straight line from start to spot, so they bend the path.
        // Halfway, with start.x 0, spot.x 4 and a curve value of 0.5, x is 2.5. The z of the
        // object is kept.
        transform()->SetPosition({start.x + (spot.x - start.x) * q + _throwCurveX.Evaluate(q),
                                  start.y + (spot.y - start.y) * q + _throwCurveY.Evaluate(q), z});
        t += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
    if (!cancellationToken.IsCancellationRequested()) {
        transform()->SetEulerAngles({0, 0, platform::Random::Range(0.0f, 360.0f)});
    }
}

platform::Task<> PowerupSlowDownController::ExecuteEvolutionBounceSequence(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupSlowDownController>();
    const float stun = HasParameter(PowerupStats::StunDuration) ? Parameter(PowerupStats::StunDuration) : 0.0f;
    // Rounds instead of truncating, so 2.999 gives 3 bounces and not 2. Without the parameter
    // there are none.
    const int bounces = HasParameter(PowerupStats::SlowdownBounces)
                            ? static_cast<int>(std::nearbyint(Parameter(PowerupStats::SlowdownBounces)))
                            : 0;
    if (bounces <= 0) co_return;
    std::set<const void*> hit;
    platform::Vector3 from = transform()->position();
    // Looks for a first target before anything is shown, so with no enemy around the blob does not
    // appear.
    if (!FindNextClosestEnemy(from, hit)) co_return;
    if (auto* particles = _particleSystem.Get()) particles->Play();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AnimateParticleScale(true, cancellationToken)),
                           ForgetContexts::PowerupController7);
    for (int i = 0; i < bounces && !cancellationToken.IsCancellationRequested(); ++i) {
        // The shrinking starts with the last flight and runs beside it: of 3 bounces, the one with
        // i = 2.
        if (i == bounces - 1) {
            TaskExtensions::Forget(platform::SuppressCancellationThrow(AnimateParticleScale(false, cancellationToken)),
                                   ForgetContexts::PowerupController7);
        }
        // The reference notices if the enemy is destroyed during the flight. As hit grows with
        // each bounce, nobody is visited twice, and with 5 bounces but 2 enemies the sequence ends
        // after the second.
        platform::ObjectRef<EnemyBehaviourBase> enemy = FindNextClosestEnemy(from, hit);
        if (!enemy) co_return;
        co_await platform::SuppressCancellationThrow(
            SimulateThrowToEnemy(enemy, from, Parameter(PowerupStats::GlueSpeed), cancellationToken));
        // The trap can go with its level while it flies.
        if (cancellationToken.IsCancellationRequested() || IsDestroyed()) co_return;
        if (stun > 0 && enemy && _cts) {
            TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DoEnemyStun(stun, _cts->Token())),
                                   ForgetContexts::PowerupController10);
        }
        // The address serves as a key for comparison and is not followed, so it may be stored even
        // if the enemy is gone by now.
        hit.insert(enemy.raw());
        from = transform()->position();
    }
}

// Searches all active enemies outside hit and returns the closest one on the x and y axes, or null
// when none is left.
EnemyBehaviourBase* PowerupSlowDownController::FindNextClosestEnemy(platform::Vector3 position,
                                                                   const std::set<const void*>& hit) const {
    EnemyBehaviourBase* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (EnemyBehaviourBase* enemy : platform::GameObject::FindAllActive<EnemyBehaviourBase>()) {
        if (enemy->IsDestroyed() || !enemy->gameObject()->activeInHierarchy() || hit.count(enemy)) continue;
        const platform::Vector3 at = enemy->transform()->position();
        const float dx = at.x - position.x;
        const float dy = at.y - position.y;
        // Squared distances order the same way as real ones and need no root: offsets of (3, 4)
        // give 25 and beat (5, 1) with 26. On a tie the first one found stays.
        const float distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            closest = enemy;
        }
    }
    return closest;
}

platform::Task<> PowerupSlowDownController::SimulateThrowToEnemy(platform::ObjectRef<EnemyBehaviourBase> enemy,
                                                                 platform::Vector3 start, float speed,
                                                                 platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupSlowDownController>();
    transform()->SetPosition({start.x, start.y, transform()->position().z});
    // The target is read anew each frame, so the blob follows a moving enemy. If the enemy
    // vanishes, the flight ends where the blob is.
    while (!cancellationToken.IsCancellationRequested() && !IsDestroyed() && enemy) {
        const platform::Vector3 here = transform()->position();
        const platform::Vector3 target = enemy->transform()->position();
        // MoveTowards does not overshoot. At speed 10 and 0.02 s per frame a step is 0.2, so an
        // enemy standing 1 unit away is reached on the fifth step.
        const platform::Vector2 next = platform::Vector2::MoveTowards(
            {here.x, here.y}, {target.x, target.y}, speed * platform::Runtime::Current().deltaTime());
        transform()->SetPosition({next.x, next.y, here.z});
        if ((platform::Vector2{target.x, target.y} - next).magnitude() <= kBounceArrivalDistance) break;
        co_await platform::NextFrame(cancellationToken);
    }
    // Closes the gap of up to kBounceArrivalDistance left by the loop, so the next bounce starts
    // from the enemy's position.
    if (enemy && !IsDestroyed()) {
        const platform::Vector3 target = enemy->transform()->position();
        transform()->SetPosition({target.x, target.y, transform()->position().z});
    }
}

// Grows or shrinks the particles along _evoScaleCurve, the shrinking using 1 minus the curve. At
// half time with a curve value of 0.25, the scale is 0.025 growing and 0.075 shrinking.
platform::Task<> PowerupSlowDownController::AnimateParticleScale(bool scaleIn, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupSlowDownController>();
    platform::ObjectRef<platform::ParticleSystem> particles = _particleSystem;
    if (!particles || _evoScaleCurve.keys().empty()) co_return;
    platform::Transform* scaled = particles->transform();
    const float z = scaled->localScale().z;
    // Set to zero at once so that the full size does not show before the first step.
    if (scaleIn) scaled->SetLocalScale({0, 0, z});
    for (float elapsed = 0; elapsed < kEvoScaleDuration && particles;) {
        const float progress = elapsed / kEvoScaleDuration;
        const float v = scaleIn ? _evoScaleCurve.Evaluate(progress) : 1 - _evoScaleCurve.Evaluate(progress);
        particles->transform()->SetLocalScale({kEvoScale * v, kEvoScale * v, z});
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
    // Progress stays below 1 inside the loop, so the exact end size is set here.
    if (particles) particles->transform()->SetLocalScale(scaleIn ? platform::Vector3{kEvoScale, kEvoScale, z} : platform::Vector3{0, 0, z});
}

void PowerupSlowDownController::HandleCollisionBegin(const platform::Collision& collision) {
    // At the evolution enemies are affected by the bounces alone, so contacts neither slow nor
    // release them.
    if (_powerupLevel == PowerupLevel::Evolution) return;
    EnemyBehaviourBase* enemy = EnemyOf(collision.gameObject);
    if (!enemy) return;
    const float slowness = HasParameter(PowerupStats::SlownessPercentage) ? Parameter(PowerupStats::SlownessPercentage) : 0.0f;
    SlowdownData preset = _slowDownConfiguration ? _slowDownConfiguration->slowdownPowerupData : SlowdownData{};
    TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DoEnemySlowdown(slowness, EffectToken(), preset)),
                           ForgetContexts::PowerupController8);
    // The large mass makes a slowed enemy hard to push away while it is on the trap.
    if (auto* body = BodyOf(enemy)) body->mass = kSlowedMass;
    // A repeated contact slows the enemy again but does not list it twice, so teardown releases it
    // once.
    if (std::find(_slowedEnemies.begin(), _slowedEnemies.end(), enemy) == _slowedEnemies.end()) {
        _slowedEnemies.push_back(enemy);
    }
}

void PowerupSlowDownController::HandleCollisionEnd(const platform::Collision& collision) {
    if (_powerupLevel == PowerupLevel::Evolution) return;
    EnemyBehaviourBase* enemy = EnemyOf(collision.gameObject);
    if (!enemy) return;
    Release(enemy, EffectToken());
}

// Undoes what HandleCollisionBegin did, for an enemy leaving the trap or at teardown. The caller
// picks the token because the recovery runs on after this returns. The mass becomes kNormalMass
// whatever it was before the contact.
void PowerupSlowDownController::Release(EnemyBehaviourBase* enemy, platform::CancellationToken token) {
    std::erase_if(_slowedEnemies, [enemy](const auto& slowed) { return slowed.raw() == enemy; });
    TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->UndoEnemySlowdown(token, SlowdownData{})),
                           ForgetContexts::PowerupController11);
    if (auto* body = BodyOf(enemy)) body->mass = kNormalMass;
}

void PowerupSlowDownController::HandleTeardown() {
    // Those still on the trap recover as on leaving it; the run of their speed-up is their own.
    const auto slowed = _slowedEnemies;
    // Release erases from _slowedEnemies, which would invalidate a loop over that list, so the
    // loop walks a copy. Enemies already destroyed are skipped.
    for (const auto& enemy : slowed) {
        if (auto* live = enemy.Get()) Release(live, {});
    }
    _slowedEnemies.clear();
    CancelEffect();
}

void PowerupSlowDownController::DescribeFields(platform::Fields<PowerupSlowDownController>& fields) {
    fields.Inherit<ActivePowerupComponent>()
        .Add("_rigidbody", &PowerupSlowDownController::_rigidbody)
        .Add("_throwableGameObject", &PowerupSlowDownController::_throwableGameObject)
        .Add("_collider2D", &PowerupSlowDownController::_collider2D)
        .Add("_throwCurveX", &PowerupSlowDownController::_throwCurveX)
        .Add("_throwCurveY", &PowerupSlowDownController::_throwCurveY)
        .Add("_evoScaleCurve", &PowerupSlowDownController::_evoScaleCurve)
        .Add("_trailGameObject", &PowerupSlowDownController::_trailGameObject)
        .Add("_trailRenderer", &PowerupSlowDownController::_trailRenderer);
}

PLATFORM_REGISTER_TYPE(PowerupSlowDownController)

}  // namespace quorvex
