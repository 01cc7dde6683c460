/*
 * Moves three kinds of boss shot: a beam that sweeps across the player, a rocket that homes in and
 * then explodes, and a shot that climbs and falls on a marker. The start methods launch coroutines
 * on the flight token and return at once. The movement loops then advance one frame at a time by
 * gameplay delta time, and stop when the token is cancelled or the object goes inactive. The beam
 * and the falling shot run several coroutines side by side, which share the transform and, for the
 * falling shot, _bulletDirection. A flight that runs its course ends in Despawn, while a cancelled
 * one must leave the pooled object to its next use.
 */
#include "Level/Enemies/Boss/BossProjectiles.h"

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

#include "Level/Enemies/Boss/BossProjectileSupport.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "Shared/Templates/TemplatesForgetContexts.h"

namespace quorvex {

using boss_projectile::Degrees;
using boss_projectile::Share;

namespace {

// Start and stop both go through this one name, so that the stop calls match the sound that was
// started.
constexpr const char* LaserBeamSound = TemplatesAudioNames::BOSS_LASER_BEAM;

// Drops z, so directions and distances are measured in the plane even when two objects sit at
// different depths.
platform::Vector2 Planar(platform::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void CircleLaserProjectile::StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2) {
    // Stored before the tasks start, because DoLaserLifetime reads the curve, offset and direction
    // from here rather than from a parameter.
    _currentRangeAttackData = rangeAttackData;
    PlayBossSound(LaserBeamSound);
    if (auto* particles = _particleSystem.Get()) particles->Play();
    const platform::CancellationToken token = GetFlightToken();
    TaskExtensions::ForgetQuietly(DoYScaleIn(token), TemplatesForgetContexts::BOSS_LASER_PROJECTILE1);
    TaskExtensions::ForgetQuietly(DoLaserLifetime(rangeAttackData.projectileLifeTime, token), TemplatesForgetContexts::BOSS_LASER_PROJECTILE2);
}

// The base reset comes first because it retires the previous flight's token; the beam is then left
// silent and at zero x and y scale, which is where DoYScaleIn begins.
void CircleLaserProjectile::ResetProjectile(platform::Vector2 spawnPos) {
    BaseBossProjectile::ResetProjectile(spawnPos);
    StopBossSound(LaserBeamSound);
    transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (auto* particles = _particleSystem.Get()) particles->Stop();
}

// Replaces the base scale-out with the beam's own. It stops the sound itself, so the beam also
// falls silent when a caller ends it before its lifetime is over.
void CircleLaserProjectile::DespawnWithScaleOut() {
    StopBossSound(LaserBeamSound);
    TaskExtensions::ForgetQuietly(ScaleOutAndDespawn(GetFlightToken()), "CircleProjectile3");
}

platform::Task<> CircleLaserProjectile::ScaleOutAndDespawn(platform::CancellationToken cancellationToken) {
    co_await DoYScaleOut(cancellationToken);
    // A reset during the shrink cancels the token, and despawning then would take the object away
    // from its next flight. A beam already marked inactive needs no second despawn.
    if (cancellationToken.IsCancellationRequested() || IsInactive()) co_return;
    BaseBossProjectile::Despawn();
}

void CircleLaserProjectile::SetZAngle(float degrees) {
    const platform::Vector3 euler = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({euler.x, euler.y, degrees});
}

// Aims once at the start, then turns at the curve's speed in degrees per second until the lifetime
// is over, without following the player.
platform::Task<> CircleLaserProjectile::DoLaserLifetime(float lifetime, platform::CancellationToken cancellationToken) {
    const platform::AnimationCurve curve = _currentRangeAttackData.projectileSpeedCurve;
    const float offset = _currentRangeAttackData.laserRotationAngleOffset;
    float sign = 1.0f;
    switch (_currentRangeAttackData.laserDirection) {
        case LaserDirection::FromLeft: sign = 1.0f; break;
        case LaserDirection::FromRight: sign = -1.0f; break;
        // Random picks a side once for the whole sweep: a value below 0.5 gives -1, the rest give
        // 1.
        case LaserDirection::Random: sign = platform::Random::value() < 0.5f ? -1.0f : 1.0f; break;
    }
    auto* own = transform();
    const platform::Vector2 toPlayer = (GetPlayerLocalPosition() - Planar(own->localPosition())).normalized();
    // The 90 degrees make angle 0 point the beam straight down. For a player directly below, the
    // direction is -90, so the sum is 0; an offset of 30 from the left starts the beam at 30. At a
    // speed of 20 the loop subtracts 20 degrees per second and crosses the player's starting
    // position after 1.5 seconds.
    float angle = Degrees({toPlayer.x, toPlayer.y, 0.0f}) + 90.0f + offset * sign;
    SetZAngle(angle);
    if (auto* boss = GetBossEnemy()) {
        const platform::Vector3 here = own->localPosition();
        // Depth is taken from the boss, one unit less than its local z; x and y stay as they were.
        own->SetLocalPosition({here.x, here.y, boss->transform()->localPosition().z - 1.0f});
    }

    float elapsed = 0.0f;
    while (elapsed <= lifetime && !cancellationToken.IsCancellationRequested()) {
        // The object can be switched off in mid-sweep. The sound has to be stopped here, since the
        // code after the loop is not reached.
        if (!IsObjectActive()) {
            StopBossSound(LaserBeamSound);
            co_return;
        }
        const float speed = curve.Evaluate(Share(elapsed, lifetime));
        const float dt = GetGameplayDeltaTime();
        angle -= dt * speed * sign;
        SetZAngle(angle);
        elapsed += dt;
        co_await platform::NextFrame(cancellationToken);
    }
    StopBossSound(LaserBeamSound);
    if (cancellationToken.IsCancellationRequested()) co_return;
    DespawnWithScaleOut();
}

// Grows x and y together and leaves z alone.
platform::Task<> CircleLaserProjectile::DoYScaleIn(platform::CancellationToken cancellationToken) {
    float elapsed = 0.0f;
    while (elapsed <= ScaleDuration && !cancellationToken.IsCancellationRequested()) {
        if (!IsObjectActive()) co_return;
        const float share = Share(elapsed, ScaleDuration);
        transform()->SetLocalScale({share, share, transform()->localScale().z});
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
    // The loop can end short of full size, so the last step is set outright. With a duration of
    // 0.2 and frames of 0.15, the shares are 0 and 0.75, then 0.3 ends the loop.
    if (!cancellationToken.IsCancellationRequested()) transform()->SetLocalScale({1.0f, 1.0f, transform()->localScale().z});
}

platform::Task<> CircleLaserProjectile::DoYScaleOut(platform::CancellationToken cancellationToken) {
    float elapsed = 0.0f;
    while (elapsed <= ScaleDuration && !cancellationToken.IsCancellationRequested() && IsObjectActive()) {
        const float share = 1.0f - Share(elapsed, ScaleDuration);
        transform()->SetLocalScale({share, share, transform()->localScale().z});
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
}

void RocketBossProjectile::StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) {
    // Cleared before the new flight moves the rocket, so that no streak from the previous flight
    // remains.
    if (auto* trail = _trail.Get()) trail->Clear();
    BaseBossProjectile::StartProjectileUpdate(rangeAttackData, middleRadius);
}

// Called every frame of the flight, which is what makes the rocket home in. It must run before
// MoveAlongRight, because the step follows the rotation set here.
void RocketBossProjectile::SetBulletDirection() {
    _bulletDirection = GetDirectionOfPlayer();
    FaceDirection(_bulletDirection);
}

platform::Task<> RocketBossProjectile::DoProjectileUpdate(float projectileLifetime,
                                                          platform::AnimationCurve projectileSpeedCurve,
                                                          platform::CancellationToken cancellationToken) {
    PlayBossSound(TemplatesAudioNames::BOSS_ROCKET_LAUNCH);
    if (auto* particle = _particle.Get()) particle->Play();
    float elapsed = 0.0f;
    while (elapsed <= projectileLifetime && !cancellationToken.IsCancellationRequested()) {
        if (!IsObjectActive()) co_return;
        const float speed = projectileSpeedCurve.Evaluate(Share(elapsed, projectileLifetime));
        SetBulletDirection();
        const float dt = GetGameplayDeltaTime();
        MoveAlongRight(speed * dt);
        elapsed += dt;
        co_await platform::NextFrame(cancellationToken);
    }
    // A cancelled flight ends without an explosion or a despawn.
    if (cancellationToken.IsCancellationRequested()) co_return;
    if (auto* particle = _particle.Get()) {
        particle->Stop();
        // Stop only ends emission; Clear also removes the particles still in the air, so none
        // linger during the explosion.
        particle->Clear();
    }
    if (auto* explosion = _explosionParticle.Get()) {
        PlayBossSound(TemplatesAudioNames::BOSS_ROCKET_EXPLOSION);
        explosion->Play();
        // The lambda holds its own copy of the handle, so the wait does not depend on the member
        // and also ends if the effect is destroyed.
        const platform::ObjectRef<platform::ParticleSystem> effect = _explosionParticle;
        auto playing = platform::WaitWhilePlayingEachFrame(
            effect, [effect] { return effect && effect.Get()->isPlaying(); }, cancellationToken);
        co_await playing;
    }
    // Undoes the homing rotation before the rocket goes back to the pool.
    transform()->SetLocalRotation(platform::Quaternion::identity());
    Despawn();
}

// Keeps the interface pointer for calls and a handle that tells whether the marker still lives.
// Call it before StartProjectile, as the throw gives up at once when the handle is empty.
void SkyBossProjectile::SetTarget(IBossSkyTarget* instantiatedTarget) {
    _instantiatedTarget = instantiatedTarget;
    _targetHandle = instantiatedTarget ? instantiatedTarget->GetTargetComponent() : nullptr;
}

void SkyBossProjectile::StartProjectile(const RangeAttackData& rangeAttackData, IBossProjectileOwner* enemyBoss,
                                        BossProjectileType explosionType, float followingDuration) {
    _skyRangeAttackData = rangeAttackData;
    _enemyBoss = enemyBoss;
    _enemyBossHandle = enemyBoss ? enemyBoss->GetBossBehaviour() : nullptr;
    _explosionType = explosionType;
    _isDone = false;
    auto* particle = _particle.Get();
    // Thrown before any task starts, so a shot without its particle never begins to move.
    if (!particle) throw platform::InvalidOperationException("[SkyBossProjectile]: you should assign a particle to it.");
    particle->Play();
    const platform::CancellationToken token = GetFlightToken();
    TaskExtensions::ForgetQuietly(DoScaleIn(token), TemplatesForgetContexts::SKY_BOSS_PROJECTILE1);
    TaskExtensions::ForgetQuietly(DoUpPhase(rangeAttackData.projectileSpeedCurve, token), TemplatesForgetContexts::SKY_BOSS_PROJECTILE4);
    TaskExtensions::ForgetQuietly(DoThrowToTarget(token, followingDuration), TemplatesForgetContexts::SKY_BOSS_PROJECTILE2);
}

void SkyBossProjectile::StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) {
    if (auto* particle = _particle.Get()) particle->Play();
    BaseBossProjectile::StartProjectileUpdate(rangeAttackData, middleRadius);
}

// Ignores the lifetime and curve, since the climb and throw tasks do the moving. It only keeps
// this update pending until Despawn sets _isDone.
platform::Task<> SkyBossProjectile::DoProjectileUpdate(float, platform::AnimationCurve,
                                                       platform::CancellationToken cancellationToken) {
    while (!_isDone) co_await platform::NextFrame(cancellationToken);
}

void SkyBossProjectile::Despawn() {
    _isDone = true;
    BaseBossProjectile::Despawn();
}

// The climb moves along _bulletDirection: once the throw has turned it towards the target, the
// rest of the climb adds its speed to the fall along that line.
platform::Task<> SkyBossProjectile::DoUpPhase(platform::AnimationCurve projectileSpeedCurve,
                                              platform::CancellationToken cancellationToken) {
    _bulletDirection = {0.0f, 1.0f, 0.0f};
    // At 90 degrees the local right axis points up, matching the climb direction.
    transform()->SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    const float start = transform()->localPosition().y;
    const float duration = _skyRangeAttackData.skyUpPhaseDuration;
    float elapsed = 0.0f;
    // Height ends the climb, not time: from y 2 with a ClimbHeight of 10 it runs until y passes
    // 12. The duration only shapes the speed, and past it the curve stays at its end value.
    while (transform()->localPosition().y <= start + ClimbHeight && !cancellationToken.IsCancellationRequested() &&
           IsObjectActive()) {
        const float dt = GetGameplayDeltaTime();
        auto* own = transform();
        own->SetLocalPosition(own->localPosition() +
                              _bulletDirection * (projectileSpeedCurve.Evaluate(Share(elapsed, duration)) * dt));
        elapsed += dt;
        co_await platform::NextFrame(cancellationToken);
    }
}

platform::Task<> SkyBossProjectile::DoThrowToTarget(platform::CancellationToken cancellationToken,
                                                    float followingDuration) {
    if (!_targetHandle) co_return;
    co_await DelayGameplaySeconds(followingDuration, cancellationToken);
    if (cancellationToken.IsCancellationRequested()) co_return;
    // Looked up again because the marker may have been destroyed during the wait.
    auto* marker = _targetHandle.Get();
    if (!marker) co_return;

    PlayBossSound(TemplatesAudioNames::BOSS_TARGET_ACQUIRED);
    // The target is fixed here, so a marker that moves later does not bend the fall.
    const platform::Vector2 target = Planar(marker->transform()->position());
    const platform::Vector2 toTarget = (target - Planar(transform()->localPosition())).normalized();
    _bulletDirection = {toTarget.x, toTarget.y, 0.0f};
    FaceDirection(_bulletDirection);
    const platform::AnimationCurve curve = _skyRangeAttackData.skyProjectileSpeedFalling;
    const float duration = _skyRangeAttackData.skyThrowPhaseDuration;
    float elapsed = 0.0f;
    // There is no time limit: the fall ends on impact, on cancellation or when the object goes
    // inactive. After the throw duration the speed stays at the curve's end value.
    while (!cancellationToken.IsCancellationRequested()) {
        if (!IsObjectActive()) co_return;
        auto* own = transform();
        if (platform::Vector2::Distance(Planar(own->localPosition()), target) < ImpactDistance) {
            // The raw _enemyBoss pointer may be used only while this handle lives. With the boss
            // gone there is no blast, but the shot still shrinks and despawns.
            if (_enemyBossHandle) {
                PlayBossSound(TemplatesAudioNames::BOSS_GRENADE_EXPLOSION);
                if (auto* explosion = _enemyBoss->SpawnExplosion(target, _explosionType)) {
                    // The blast belongs to the boss: it plays out even when this shot is reused.
                    TaskExtensions::ForgetQuietly(explosion->Explode(_enemyBossHandle.Get()->GetDestroyToken()), TemplatesForgetContexts::SKY_BOSS_PROJECTILE3);
                    // The marker goes only once a blast has taken its place, and its handle is
                    // checked again because it may have died during the fall.
                    if (_targetHandle) _instantiatedTarget->Despawn();
                }
            }
            break;
        }
        const float dt = GetGameplayDeltaTime();
        own->SetLocalPosition(own->localPosition() + _bulletDirection * (curve.Evaluate(Share(elapsed, duration)) * dt));
        elapsed += dt;
        co_await platform::NextFrame(cancellationToken);
    }
    transform()->SetLocalRotation(platform::Quaternion::identity());
    if (cancellationToken.IsCancellationRequested()) co_return;
    co_await DoScaleOut(cancellationToken);
    // Goes through the override, which also sets _isDone and so lets DoProjectileUpdate finish.
    Despawn();
}

void CircleLaserProjectile::DescribeFields(platform::Fields<CircleLaserProjectile>& fields) {
    fields.Inherit<BaseBossProjectile>().Add("_particleSystem", &CircleLaserProjectile::_particleSystem);
}

void RocketBossProjectile::DescribeFields(platform::Fields<RocketBossProjectile>& fields) {
    fields.Inherit<BaseBossProjectile>()
        .Add("_particle", &RocketBossProjectile::_particle)
        .Add("_explosionParticle", &RocketBossProjectile::_explosionParticle)
        .Add("_trail", &RocketBossProjectile::_trail);
}

// Exposes only the particle, which StartProjectile requires; the target, boss and _isDone are set
// anew by code for a flight.
void SkyBossProjectile::DescribeFields(platform::Fields<SkyBossProjectile>& fields) {
    fields.Inherit<BaseBossProjectile>().Add("_particle", &SkyBossProjectile::_particle);
}

PLATFORM_REGISTER_TYPE(CircleLaserProjectile)
PLATFORM_REGISTER_TYPE(RocketBossProjectile)
PLATFORM_REGISTER_TYPE(SkyBossProjectile)

}  // namespace quorvex
