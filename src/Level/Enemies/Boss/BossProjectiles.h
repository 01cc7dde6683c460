#pragma once

#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Boss/BaseBossProjectile.h"

namespace platform {
class Component;
class ParticleSystem;
class TrailRenderer;
}  // namespace platform

namespace quorvex {

// A beam put at the boss that starts aimed beside the player and sweeps about its own position at
// the angular speed of its curve. Only its own end or a solid player contact removes it.
class CircleLaserProjectile : public BaseBossProjectile {
public:
    static constexpr float ScaleDuration = 0.3f;

    platform::ObjectRef<platform::ParticleSystem> _particleSystem;

    void StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) override;
    void ResetProjectile(platform::Vector2 spawnPos) override;
    // A trigger contact leaves the beam sweeping.
    void Despawn() override {}
    void DespawnWithScaleOut() override;
    platform::Task<> DoLaserLifetime(float lifetime, platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<CircleLaserProjectile>& fields);

private:
    platform::Task<> DoYScaleIn(platform::CancellationToken cancellationToken);
    platform::Task<> DoYScaleOut(platform::CancellationToken cancellationToken);
    platform::Task<> ScaleOutAndDespawn(platform::CancellationToken cancellationToken);
    void SetZAngle(float degrees);

    // The laser's own copy: the base's stays as it was, so a beam never ricochets.
    RangeAttackData _currentRangeAttackData;
};

// A homing rocket: re-aims at the player every frame of its life, then bursts in place.
class RocketBossProjectile : public BaseBossProjectile {
public:
    platform::ObjectRef<platform::ParticleSystem> _particle;
    platform::ObjectRef<platform::ParticleSystem> _explosionParticle;
    platform::ObjectRef<platform::TrailRenderer> _trail;

    void StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) override;
    platform::Task<> DoProjectileUpdate(float projectileLifetime, platform::AnimationCurve projectileSpeedCurve,
                                        platform::CancellationToken cancellationToken) override;
    void SetBulletDirection();

    static void DescribeFields(platform::Fields<RocketBossProjectile>& fields);
};

// A shot that climbs, waits while its marker follows the player, then falls onto the marker's
// last position and sets off a boss explosion there.
class SkyBossProjectile : public BaseBossProjectile {
public:
    static constexpr float ClimbHeight = 7.0f;
    static constexpr float ImpactDistance = 0.2f;

    platform::ObjectRef<platform::ParticleSystem> _particle;

    void SetTarget(IBossSkyTarget* instantiatedTarget);
    // Throws when the template has no particle; then none of the phases start.
    void StartProjectile(const RangeAttackData& rangeAttackData, IBossProjectileOwner* enemyBoss,
                         BossProjectileType explosionType, float followingDuration);
    void StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) override;
    platform::Task<> DoProjectileUpdate(float projectileLifetime, platform::AnimationCurve projectileSpeedCurve,
                                        platform::CancellationToken cancellationToken) override;
    void Despawn() override;
    bool IsDone() const { return _isDone; }

    static void DescribeFields(platform::Fields<SkyBossProjectile>& fields);

private:
    platform::Task<> DoUpPhase(platform::AnimationCurve projectileSpeedCurve, platform::CancellationToken cancellationToken);
    platform::Task<> DoThrowToTarget(platform::CancellationToken cancellationToken, float followingDuration);

    RangeAttackData _skyRangeAttackData;
    BossProjectileType _explosionType = BossProjectileType::Undead;
    IBossProjectileOwner* _enemyBoss = nullptr;
    platform::ObjectRef<EnemyBehaviourBase> _enemyBossHandle;
    IBossSkyTarget* _instantiatedTarget = nullptr;
    platform::ObjectRef<platform::Component> _targetHandle;
    bool _isDone = false;
};

}  // namespace quorvex
