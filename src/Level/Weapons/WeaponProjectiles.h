/*
 * Defines pooled weapon effects that carry their own busy or idle flag and report hit enemies
 * through an injected callback. The two flying kinds share a base that handles contact and the
 * busy-to-idle cycle, and add just their movement; the explosion stands apart because its hits
 * come from a separate collider and its length from a particle system. Run is a template whose
 * body is in the .cpp, so a new flight has to be started from there.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Weapons/GenericObjectCollider.h"

namespace quorvex {

class EnemyBehaviourBase;

using EnemyHitHandler = std::function<void(EnemyBehaviourBase* enemy)>;

// The shotgun's evolution explosion; its fire area reports the enemies it burns.
class ShotgunExplosionController : public platform::Component {
public:
    ShotgunExplosionController() = default;
    // Takes over the two object refs and nothing else, so the callback must be injected into each
    // copy.
    ShotgunExplosionController(const ShotgunExplosionController& other);

    platform::ObjectRef<GenericObjectCollider> _fireCollider;
    platform::ObjectRef<platform::ParticleSystem> _explosionParticle;

    // Replaces the earlier handler: there is one listener at a time, not a list.
    void Inject(EnemyHitHandler onFireHitEnemy) { _onFireHitEnemy = std::move(onFireHitEnemy); }
    platform::Task<> DoExplosion(platform::CancellationToken token);
    bool IsAvailableForReuse() const { return _isAvailableForReuse; }
    void Despawn();
    void OnGenericObjectHitEnemy(EnemyBehaviourBase* enemy);

    static void DescribeFields(platform::Fields<ShotgunExplosionController>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Starts false, so FindIdleInPool passes over a new member until its first explosion has
    // ended.
    bool _isAvailableForReuse = false;
    EnemyHitHandler _onFireHitEnemy;
    platform::Subscription _fireSubscription;
};

// A pooled projectile that flies on its own for a while and reports the enemies it touches.
class WeaponProjectileBase : public platform::Component, public platform::ITriggerHandler {
public:
    WeaponProjectileBase() = default;
    // Passes on the base parts alone. The unique_ptr could not be copied anyway, and a copy
    // without the callback cannot report to the template's weapon; InstantiateIntoPool injects a
    // handler right after making the copy.
    WeaponProjectileBase(const WeaponProjectileBase& other) : Component(other), ITriggerHandler(other) {}

    void Inject(EnemyHitHandler onHitEnemy) { _onHitEnemy = std::move(onHitEnemy); }
    bool IsAvailableForReuse() const { return _isAvailableForReuse; }
    void OnTriggerEnter(platform::Collider2D* other) override;

protected:
    void OnCreate() override;
    // Busy and active for the flight, then available and inactive.
    template <typename Flight>
    static platform::Task<> Run(std::shared_ptr<WeaponProjectileBase> self, platform::CancellationToken token,
                                Flight flight);

    // False from creation, not just during a flight: a member becomes reusable when its first Run
    // has finished.
    bool _isAvailableForReuse = false;
    EnemyHitHandler _onHitEnemy;
    // Belongs to this projectile and is linked with the caller's token for each flight.
    std::unique_ptr<platform::CancellationTokenSource> _cancelCts;
};

// The hammer's chain bolt, homing in on one enemy.
class LightningController : public WeaponProjectileBase {
public:
    // The enemy is an ObjectRef, so it may disappear in mid-flight; the bolt then stops chasing
    // and ends normally.
    platform::Task<> StartUpdateLightning(platform::ObjectRef<platform::Transform> enemy, float lightningSpeed,
                                          platform::CancellationToken token);
    static void DescribeFields(platform::Fields<LightningController>& fields);

private:
    // Static with a shared self, so the suspended flight holds the bolt's memory by itself.
    static platform::Task<> DoLightningUpdate(std::shared_ptr<LightningController> self,
                                              platform::ObjectRef<platform::Transform> enemy, float speed,
                                              platform::CancellationToken token);
};

// The axe's mini slash, flying straight along its up axis for a set time.
class MiniSlashController : public WeaponProjectileBase {
public:
    // The curve gives the speed over the normalised lifetime: halfway through a lifetime of 2
    // seconds it is evaluated at 0.5.
    platform::Task<> StartUpdateSlash(float slashLifetime, platform::AnimationCurve slashSpeedCurve,
                                      platform::CancellationToken token);
    static void DescribeFields(platform::Fields<MiniSlashController>& fields);

private:
    static platform::Task<> DoSlashUpdate(std::shared_ptr<MiniSlashController> self, float lifetime,
                                          platform::AnimationCurve speedCurve, platform::CancellationToken token);
};

}  // namespace quorvex
