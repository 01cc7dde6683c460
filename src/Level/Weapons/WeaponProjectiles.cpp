/*
 * Runs the pooled effects of weapons as tasks that take an object from busy to idle. A Start
 * method keeps its object alive and hands Run a flight function; Run marks the object busy,
 * activates it, awaits the flight under a linked token, then makes it idle and inactive. The
 * explosion follows the same cycle by itself, lasting as long as its particles play. Movement is
 * done frame by frame inside the flights, while hits arrive separately through trigger or collider
 * callbacks and go to the injected handler.
 */
#include "Level/Weapons/WeaponProjectiles.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

#include "Constants/MagicNumbers.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Weapons/WeaponGeometry.h"

namespace quorvex {

namespace {

}  // namespace

// The hit callback, the subscription and the idle flag are left out on purpose of copying: a copy
// starts as not available and needs its own Inject, while OnCreate makes its own subscription.
ShotgunExplosionController::ShotgunExplosionController(const ShotgunExplosionController& other)
    : Component(other), _fireCollider(other._fireCollider), _explosionParticle(other._explosionParticle) {}

void ShotgunExplosionController::DescribeFields(platform::Fields<ShotgunExplosionController>& fields) {
    fields.Add("_fireCollider", &ShotgunExplosionController::_fireCollider)
        .Add("_explosionParticle", &ShotgunExplosionController::_explosionParticle);
}

void ShotgunExplosionController::OnCreate() {
    if (auto* fire = _fireCollider.Get()) {
        _fireSubscription = fire->OnGenericObjectHitEnemy.Subscribe(
            [this](EnemyBehaviourBase* enemy) { OnGenericObjectHitEnemy(enemy); });
    }
}

// The subscribed lambda holds a raw this, so the subscription is let go when the component is
// destroyed.
void ShotgunExplosionController::OnDestroy() { _fireSubscription = {}; }

platform::Task<> ShotgunExplosionController::DoExplosion(platform::CancellationToken token) {
    // Holding self keeps the memory valid over the wait, but the component can still be destroyed
    // in the scene meanwhile, hence the IsDestroyed check before Despawn.
    auto self = KeepAlive<ShotgunExplosionController>();
    _isAvailableForReuse = false;
    gameObject()->SetActive(true);
    auto particle = _explosionParticle;
    if (auto* effect = particle.Get()) effect->Play();
    auto stopped = platform::WaitWhilePlaying(particle, [particle] { return particle.Get()->isPlaying(); }, token);
    co_await stopped;
    if (!self->IsDestroyed()) self->Despawn();
}

void ShotgunExplosionController::Despawn() {
    gameObject()->SetActive(false);
    _isAvailableForReuse = true;
}

void ShotgunExplosionController::OnGenericObjectHitEnemy(EnemyBehaviourBase* enemy) {
    // Calling an empty std::function throws, so a hit that comes before Inject is dropped.
    if (enemy && _onFireHitEnemy) _onFireHitEnemy(enemy);
}

void WeaponProjectileBase::OnCreate() { _cancelCts = std::make_unique<platform::CancellationTokenSource>(); }

void WeaponProjectileBase::OnTriggerEnter(platform::Collider2D* other) {
    if (auto* enemy = EnemyOf(other); enemy && _onHitEnemy) _onHitEnemy(enemy);
}

template <typename Flight>
platform::Task<> WeaponProjectileBase::Run(std::shared_ptr<WeaponProjectileBase> self,
                                           platform::CancellationToken token, Flight flight) {
    self->_isAvailableForReuse = false;
    self->gameObject()->SetActive(true);
    // Covers a flight started before OnCreate has made the source.
    if (!self->_cancelCts) self->_cancelCts = std::make_unique<platform::CancellationTokenSource>();
    // The flight stops when either the projectile's own source or the caller's token is cancelled.
    // The linked source stays in this frame until the flight has been awaited.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({self->_cancelCts->Token(), token});
    const platform::CancellationToken flightToken = linked.Token();
    co_await flight(flightToken);
    // A flight that gives up early with co_return also gets here, so the projectile returns to the
    // pool; a destroyed one is left untouched.
    if (self->IsDestroyed()) co_return;
    self->_isAvailableForReuse = true;
    self->gameObject()->SetActive(false);
}

platform::Task<> LightningController::StartUpdateLightning(platform::ObjectRef<platform::Transform> enemy,
                                                           float lightningSpeed, platform::CancellationToken token) {
    auto self = KeepAlive<LightningController>();
    return Run(self, std::move(token), [self, enemy, lightningSpeed](platform::CancellationToken flightToken) {
        return DoLightningUpdate(self, enemy, lightningSpeed, std::move(flightToken));
    });
}

platform::Task<> LightningController::DoLightningUpdate(std::shared_ptr<LightningController> self,
                                                        platform::ObjectRef<platform::Transform> enemy, float speed,
                                                        platform::CancellationToken token) {
    auto* target = enemy.Get();
    // An enemy that is already gone counts as distance 0, that is, as reached.
    float distance = target ? PlanarDistance(self->transform()->position(), target->localPosition()) : 0;
    while (distance > MagicNumbers::MINIMUM_DISTANCE_LIGHTNING_HITS && !token.IsCancellationRequested()) {
        if (!self->gameObject()->activeSelf()) co_return;
        // Fetched again each frame, since the enemy may have moved or vanished during the wait.
        target = enemy.Get();
        if (!target) break;
        platform::Transform* bolt = self->transform();
        const platform::Vector3 goal = target->localPosition();
        const platform::Vector3 at = bolt->position();
        const float step = speed * platform::Runtime::Current().deltaTime();
        // A step that reaches the enemy is the arrival. A bolt whose step is longer than twice the hit
        // distance would otherwise swing across a still enemy (a dead one among them) and never end.
        const bool arrives = step >= PlanarDistance(at, goal);
        // Atan2 measures from the x axis but the bolt flies along its up axis, 90 degrees further
        // on. For a goal straight to the right the angle is 0 - 90 = -90, which turns up towards
        // +x. The rotation must be set before up() is read below.
        bolt->SetEulerAngles({0, 0, platform::FloatMath::Atan2(goal.y - at.y, goal.x - at.x) * kRadToDeg - 90});
        bolt->SetPosition(at + bolt->up() * step);
        // With speed 10 and a frame of 0.02 s the step is 0.2; at 0.15 from the goal the bolt
        // lands 0.05 past it, yet the distance is set to 0 and the loop ends.
        distance = arrives ? 0 : PlanarDistance(bolt->position(), goal);
        co_await platform::NextFrame(token);
    }
    // The bolt stays active for one more frame before Run switches it off; after an arrival this
    // is the second wait in a row.
    co_await platform::NextFrame(token);
    // Clears the heading so that a reused bolt does not start with the last flight's rotation.
    if (!token.IsCancellationRequested()) self->transform()->SetLocalEulerAngles({0, 0, 0});
}

platform::Task<> MiniSlashController::StartUpdateSlash(float slashLifetime, platform::AnimationCurve slashSpeedCurve,
                                                       platform::CancellationToken token) {
    auto self = KeepAlive<MiniSlashController>();
    return Run(self, std::move(token),
               [self, slashLifetime, slashSpeedCurve](platform::CancellationToken flightToken) {
                   return DoSlashUpdate(self, slashLifetime, slashSpeedCurve, std::move(flightToken));
               });
}

platform::Task<> MiniSlashController::DoSlashUpdate(std::shared_ptr<MiniSlashController> self, float lifetime,
                                                    platform::AnimationCurve speedCurve,
                                                    platform::CancellationToken token) {
    float elapsed = 0;
    while (true) {
        // Tested before moving, and with a strict comparison. With a lifetime of 0.05 and frames
        // of 0.02 the slash moves at 0, 0.02 and 0.04 and ends at 0.06; a lifetime of 0 still
        // gives one move.
        if (elapsed > lifetime || token.IsCancellationRequested()) {
            if (!token.IsCancellationRequested()) self->transform()->SetLocalEulerAngles({0, 0, 0});
            co_return;
        }
        if (!self->gameObject()->activeSelf()) co_return;
        const float dt = platform::Runtime::Current().deltaTime();
        // The curve is read over 0 to 1 whatever the lifetime. A lifetime of 0 would divide by
        // zero, so it reads the curve's end instead.
        const float progress = lifetime > 0 ? std::clamp(elapsed / lifetime, 0.0f, 1.0f) : 1.0f;
        platform::Transform* slash = self->transform();
        slash->SetPosition(slash->position() + slash->up() * (speedCurve.Evaluate(progress) * dt));
        elapsed += dt;
        co_await platform::NextFrame(token);
    }
}

void LightningController::DescribeFields(platform::Fields<LightningController>&) {}
void MiniSlashController::DescribeFields(platform::Fields<MiniSlashController>&) {}

PLATFORM_REGISTER_TYPE(ShotgunExplosionController)
PLATFORM_REGISTER_TYPE(LightningController)
PLATFORM_REGISTER_TYPE(MiniSlashController)

}  // namespace quorvex
