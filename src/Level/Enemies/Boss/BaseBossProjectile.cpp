/*
 * Flies pooled boss projectiles: a flight aims, grows in, moves, may bounce off the border or
 * burst into a ring, shrinks and goes back to the boss. SetupProjectile has to come first; then
 * each flight is ResetProjectile, an optional SetGroupAngleOffset, and StartProjectileUpdate,
 * which starts the concurrent tasks. Those tasks share a flight token that the next reset cancels,
 * and _isThisProjectileInactive tells them that another one has already taken the projectile back.
 */
#include "Level/Enemies/Boss/BaseBossProjectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/LayerNames.h"
#include "Level/Enemies/Boss/BossProjectileSupport.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Shared/Templates/TemplatesForgetContexts.h"

namespace quorvex {

using boss_projectile::Degrees;
using boss_projectile::Share;

void BaseBossProjectile::Inject(IBossProjectileOwner* enemyBehaviourBoss, GetPlayerTransform playerTransform,
                                BossBorderData enemyBossBorder,
                                platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration,
                                IGameplayFreezeService* gameplayFreezeService) {
    _enemyBehaviourBoss = enemyBehaviourBoss;
    // The plain interface pointer cannot tell when the boss is gone, so a handle to its behaviour
    // is kept beside it and checked before the pointer is handed out.
    _bossHandle = enemyBehaviourBoss ? enemyBehaviourBoss->GetBossBehaviour() : nullptr;
    _playerTransform = std::move(playerTransform);
    _enemyBossBorder = enemyBossBorder;
    _enemyBossConfiguration = std::move(enemyBossConfiguration);
    _gameplayFreezeService = gameplayFreezeService;
}

void BaseBossProjectile::SetupProjectile() {
    _projectileCts.emplace();
    const int layer = platform::LayerMask::NameToLayer(LayerNames::LAYER_ENEMY_PROJECTILES);
    if (layer >= 0) gameObject()->SetLayer(layer);
    // Read before the first ResetProjectile, which sets the scale to zero; taken later, the
    // scale-in would multiply zero and the projectile would stay invisible.
    _initialScale = transform()->localScale();
    TaskExtensions::ForgetQuietly(WatchForDestroy(_projectileCts->Token()), TemplatesForgetContexts::BOSS_PROJECTILE1);
}

platform::CancellationToken BaseBossProjectile::GetProjectileToken() const {
    return _projectileCts ? _projectileCts->Token() : platform::CancellationToken::None();
}

// A projectile outlives its boss only while it flies; back in the pool with no boss left, it goes.
platform::Task<> BaseBossProjectile::WatchForDestroy(platform::CancellationToken cancellationToken) {
    while (!(_isThisProjectileInactive && !_bossHandle)) co_await platform::NextFrame(cancellationToken);
    // Cancelling also ends the flight, whose token is linked to this one. This task holds the same
    // token, but no wait follows.
    if (_projectileCts) _projectileCts->Cancel();
    platform::Object::Destroy(gameObject());
}

platform::CancellationToken BaseBossProjectile::GetFlightToken() const {
    return _flightCts ? _flightCts->Token() : GetProjectileToken();
}

void BaseBossProjectile::ResetProjectile(platform::Vector2 spawnPos) {
    // Tasks left from the previous flight stop here; otherwise a pooled projectile would be moved
    // and scaled by both flights.
    if (_flightCts) _flightCts->Cancel();
    _flightCts.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({GetProjectileToken()}));
    _isThisProjectileInactive = false;
    _hasGroupAngleOffset = false;
    _hasClusterSpreadTriggered = false;
    _spawnPos = spawnPos;
    auto* own = transform();
    own->SetLocalScale(platform::Vector3::zero());
    own->SetLocalPosition({spawnPos.x, spawnPos.y, own->localPosition().z});
}

// Has to follow ResetProjectile, which clears the offset, and precede StartProjectileUpdate, which
// reads it. Only GroupToPlayer uses it; the other behaviours ignore it.
void BaseBossProjectile::SetGroupAngleOffset(float angleOffsetDegrees) {
    _groupAngleOffsetDegrees = angleOffsetDegrees;
    _hasGroupAngleOffset = true;
}

// The object must be active by now: the growth and movement tasks started here quit as soon as
// they find it inactive. The attack data is kept because the bounce and the cluster burst read it
// later in the flight.
void BaseBossProjectile::StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius) {
    _currentRangeAttackData = rangeAttackData;
    platform::Vector3 direction;
    switch (rangeAttackData.projectileBehaviour) {
        case ProjectileBehaviour::BurstToPlayerMessy:
            direction = GetDirectionOfPlayerWithOffsetEnforced(rangeAttackData.messyOpeningAngle,
                                                               rangeAttackData.messyMinAngleBetweenShots);
            break;
        case ProjectileBehaviour::GroupToPlayer:
            direction = _hasGroupAngleOffset ? GetDirectionOfPlayerWithFixedOffset(_groupAngleOffsetDegrees)
                                             : GetDirectionOfPlayer();
            break;
        case ProjectileBehaviour::BurstToPlayer:
        case ProjectileBehaviour::BurstClusterShots:
            direction = GetDirectionOfPlayer();
            break;
        // The remaining behaviours fly outward from the centre: with the centre at (0, 0) and a
        // spawn at (3, 4) the direction is (0.6, 0.8).
        default: {
            const platform::Vector2 outward = (_spawnPos - middleRadius).normalized();
            direction = {outward.x, outward.y, 0.0f};
            break;
        }
    }
    _bulletDirection = {direction.x, direction.y, 0.0f};
    // MoveAlongRight follows the rotation, not _bulletDirection, so the object must face the
    // direction before it moves.
    FaceDirection(_bulletDirection);

    const platform::CancellationToken token = GetFlightToken();
    TaskExtensions::ForgetQuietly(DoScaleIn(token), TemplatesForgetContexts::BOSS_PROJECTILE3);
    TaskExtensions::ForgetQuietly(DoProjectileUpdate(rangeAttackData.projectileLifeTime, rangeAttackData.projectileSpeedCurve, token),
                  TemplatesForgetContexts::BOSS_PROJECTILE2);
    const bool isCluster = rangeAttackData.projectileBehaviour == ProjectileBehaviour::CircledClusterShots ||
                           rangeAttackData.projectileBehaviour == ProjectileBehaviour::BurstClusterShots;
    if (isCluster && ShouldSpreadByTime()) {
        // The burst waits for the same lifetime as the flight, so it comes at about the time the
        // scale-out begins and cuts that short.
        TaskExtensions::ForgetQuietly(SpreadAfterLifetime(rangeAttackData.projectileLifeTime, token), TemplatesForgetContexts::BOSS_PROJECTILE4);
    }
}

platform::Task<> BaseBossProjectile::SpreadAfterLifetime(float delay, platform::CancellationToken cancellationToken) {
    co_await DelayGameplaySeconds(delay, cancellationToken);
    // Inactive: the player's contact or the flight's end took it back before the time was up.
    if (cancellationToken.IsCancellationRequested() || _hasClusterSpreadTriggered || _isThisProjectileInactive) {
        co_return;
    }
    ClusterSpread();
}

platform::Task<> BaseBossProjectile::DoProjectileUpdate(float projectileLifetime,
                                                        platform::AnimationCurve projectileSpeedCurve,
                                                        platform::CancellationToken cancellationToken) {
    float elapsed = 0.0f;
    while (elapsed <= projectileLifetime && !cancellationToken.IsCancellationRequested()) {
        if (!IsObjectActive()) co_return;
        const float speed = projectileSpeedCurve.Evaluate(Share(elapsed, projectileLifetime));
        const float dt = GetGameplayDeltaTime();
        MoveAlongRight(speed * dt);
        elapsed += dt;
        co_await platform::NextFrame(cancellationToken);
    }
    transform()->SetLocalRotation(platform::Quaternion::identity());
    if (cancellationToken.IsCancellationRequested()) co_return;
    co_await DoScaleOut(cancellationToken);
    // A spread or a player contact during the scale-out has already taken it back.
    if (!_isThisProjectileInactive) Despawn();
}

void BaseBossProjectile::OnUpdate() {
    if (_isThisProjectileInactive || !_currentRangeAttackData.shouldRicochet) return;
    TryRicochet();
}

// Handles one wall per call, x before y, so in a corner the second wall waits for the next frame.
// The top is the larger y.
void BaseBossProjectile::TryRicochet() {
    auto* own = transform();
    const platform::Vector3 p = own->localPosition();
    const BossBorderData& border = _enemyBossBorder;
    platform::Vector3 position;
    platform::Vector3 normal;
    if (p.x < border.xTopLeft) {
        // Placed a little inside the wall, so the next frame does not find it outside and reflect
        // it again.
        position = {border.xTopLeft + RicochetInset, p.y, 0.0f};
        normal = {-1.0f, 0.0f, 0.0f};
    } else if (p.x > border.xBottomRight) {
        position = {border.xBottomRight - RicochetInset, p.y, 0.0f};
        normal = {1.0f, 0.0f, 0.0f};
    } else if (p.y > border.yTopLeft) {
        position = {p.x, border.yTopLeft - RicochetInset, 0.0f};
        normal = {0.0f, 1.0f, 0.0f};
    } else if (p.y < border.yBottomRight) {
        position = {p.x, border.yBottomRight + RicochetInset, 0.0f};
        normal = {0.0f, -1.0f, 0.0f};
    } else {
        return;
    }
    own->SetLocalPosition(position);
    // Mirrors the direction at the wall: (0.6, 0.8) on the right wall has a dot product of 0.6
    // with (1, 0), so 1.2 is taken from x and (-0.6, 0.8) remains.
    platform::Vector3 reflected =
        (_bulletDirection - normal * (2.0f * platform::Vector3::Dot(_bulletDirection, normal))).normalized();
    reflected.z = 0.0f;
    _bulletDirection = reflected;
    FaceDirection(_bulletDirection);

    const ProjectileBehaviour behaviour = _currentRangeAttackData.projectileBehaviour;
    const bool isCluster =
        behaviour == ProjectileBehaviour::CircledClusterShots || behaviour == ProjectileBehaviour::BurstClusterShots;
    if (isCluster && ShouldSpreadOnWallHit() && !_hasClusterSpreadTriggered) ClusterSpread();
}

void BaseBossProjectile::ClusterSpread() {
    // Set first, so a wall hit and the timer cannot both burst. With the boss gone no ring
    // appears, but the projectile still ends.
    _hasClusterSpreadTriggered = true;
    if (auto* boss = GetEnemyBehaviourBoss()) {
        const platform::Vector3 here = transform()->localPosition();
        boss->SpawnClusterRing({here.x, here.y}, _currentRangeAttackData.clusterChildProjectileCount,
                               _currentRangeAttackData.clusterChildProjectileSpeed,
                               _currentRangeAttackData.clusterChildProjectileLifeSpan);
    }
    Despawn();
}

void BaseBossProjectile::Despawn() {
    // Switching the object off ends the growth, flight and shrink loops at their next check.
    gameObject()->SetActive(false);
    if (auto* boss = GetEnemyBehaviourBoss()) boss->ActivateProjectile(this);
    // With the boss gone, this flag is what lets WatchForDestroy remove the object.
    _isThisProjectileInactive = true;
}

void BaseBossProjectile::DespawnWithScaleOut() {
    TaskExtensions::ForgetQuietly(ScaleOutAndDespawn(GetFlightToken()), "BossProjectile5");
}

platform::Task<> BaseBossProjectile::ScaleOutAndDespawn(platform::CancellationToken cancellationToken) {
    co_await DoScaleOut(cancellationToken);
    // The flight's end, a burst or a new reset may have come during the shrinking; despawning then
    // would return the projectile twice or end the new flight.
    if (cancellationToken.IsCancellationRequested() || _isThisProjectileInactive) co_return;
    Despawn();
}

platform::Task<> BaseBossProjectile::DoScaleIn(platform::CancellationToken cancellationToken) {
    auto* configuration = _enemyBossConfiguration.Get();
    const float duration = configuration ? configuration->projectileScaleInDuration : 0.0f;
    // A copy, so the loop does not depend on the configuration object staying alive across its
    // waits.
    const platform::AnimationCurve curve = configuration ? configuration->projectileScaleInCurve
                                                         : platform::AnimationCurve{};
    float elapsed = 0.0f;
    while (elapsed <= duration && !cancellationToken.IsCancellationRequested()) {
        if (!IsObjectActive()) co_return;
        transform()->SetLocalScale(_initialScale * curve.Evaluate(Share(elapsed, duration)));
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
    if (!cancellationToken.IsCancellationRequested()) transform()->SetLocalScale(_initialScale);
}

platform::Task<> BaseBossProjectile::DoScaleOut(platform::CancellationToken cancellationToken) {
    auto* configuration = _enemyBossConfiguration.Get();
    const float duration = configuration ? configuration->projectileScaleOutDuration : 0.0f;
    const platform::AnimationCurve curve = configuration ? configuration->projectileScaleOutCurve
                                                         : platform::AnimationCurve{};
    // Shrinks from the scale found at the call, so the curve acts as a factor: 0.5 halves what was
    // there. The end scale is left as it is; the next reset and scale-in replace it.
    const platform::Vector3 start = transform()->localScale();
    float elapsed = 0.0f;
    while (elapsed <= duration && !cancellationToken.IsCancellationRequested() && IsObjectActive()) {
        transform()->SetLocalScale(start * curve.Evaluate(Share(elapsed, duration)));
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
}

IBossProjectileOwner* BaseBossProjectile::GetEnemyBehaviourBoss() const {
    return _bossHandle ? _enemyBehaviourBoss : nullptr;
}

EnemyBehaviourBase* BaseBossProjectile::GetBossEnemy() const { return _bossHandle.Get(); }

void BaseBossProjectile::PlayBossSound(const char* soundId) {
    if (auto* boss = GetBossEnemy()) boss->PlaySound(soundId, 0.0f, GetProjectileToken());
}

void BaseBossProjectile::StopBossSound(const char* soundId) {
    if (auto* boss = GetBossEnemy()) boss->StopSound(soundId);
}

platform::Vector2 BaseBossProjectile::GetPlayerLocalPosition() const {
    if (!_playerTransform) return {};
    const platform::ObjectRef<platform::Transform> player = _playerTransform();
    auto* playerTransform = player.Get();
    if (!playerTransform) return {};
    const platform::Vector3 position = playerTransform->localPosition();
    return {position.x, position.y};
}

// Also turns the projectile toward the player as a side effect; the methods that add an offset
// leave the final turn to StartProjectileUpdate. Without a player provider the direction is zero.
platform::Vector3 BaseBossProjectile::GetDirectionOfPlayer() {
    if (!_playerTransform) return platform::Vector3::zero();
    const platform::Vector3 here = transform()->localPosition();
    const platform::Vector2 direction = (GetPlayerLocalPosition() - platform::Vector2{here.x, here.y}).normalized();
    const platform::Vector3 result{direction.x, direction.y, 0.0f};
    FaceDirection(result);
    return result;
}

// With the player straight above, at 90 degrees, an offset of -15 gives 75 degrees and a direction
// of about (0.26, 0.97).
platform::Vector3 BaseBossProjectile::GetDirectionOfPlayerWithFixedOffset(float offsetDegrees) {
    const platform::Vector3 toPlayer = GetDirectionOfPlayer();
    const float radians = (Degrees(toPlayer) + offsetDegrees) * std::numbers::pi_v<float> / 180.0f;
    return {platform::FloatMath::Cos(radians), platform::FloatMath::Sin(radians), 0.0f};
}

// Picks a random angle up to openingAngle on either side of the player, so 30 spans 60 degrees,
// and keeps it apart from the last angle, which is stored at the boss and so shared by its
// projectiles. Without a boss there is no last angle and the draw stands.
platform::Vector3 BaseBossProjectile::GetDirectionOfPlayerWithOffsetEnforced(float openingAngle,
                                                                             float minAngleBetweenShots) {
    const float base = Degrees(GetDirectionOfPlayer());
    const float min = base - openingAngle;
    const float max = base + openingAngle;
    float angle = platform::Random::Range(min, max);
    IBossProjectileOwner* boss = GetEnemyBehaviourBoss();
    float last = 0.0f;
    if (boss && boss->TryGetLastMessyAngle(last) && minAngleBetweenShots > 0.0f) {
        // Brings the difference into -180 to 180, so that neighbours across the wrap count as
        // close: 175 and -170 differ by 345, which becomes -15.
        float delta = std::fmod(angle - last, 360.0f);
        if (delta < 0.0f) delta += 360.0f;
        if (delta > 180.0f) delta -= 360.0f;
        if (std::abs(delta) < minAngleBetweenShots) {
            // Pushes the shot away on the side where it already lies. With a range of 60 to 120, a
            // last angle of 85 and a minimum of 10, a draw of 80 becomes 75. The clamp wins over
            // the spacing: a last angle of 65 and a draw of 62 give 55, clamped to 60.
            angle = delta < 0.0f ? last - minAngleBetweenShots : last + minAngleBetweenShots;
            angle = std::clamp(angle, min, max);
        }
    }
    // The final angle is stored, not the draw, so the next shot keeps its distance from the real
    // path.
    if (boss) boss->SetLastMessyAngle(angle);
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    return {platform::FloatMath::Cos(radians), platform::FloatMath::Sin(radians), 0.0f};
}

bool BaseBossProjectile::ShouldSpreadOnWallHit() const {
    const ClusterSpreadTriggerMode mode = _currentRangeAttackData.clusterSpreadTriggerMode;
    return mode == ClusterSpreadTriggerMode::OnWallHit || mode == ClusterSpreadTriggerMode::Both;
}

bool BaseBossProjectile::ShouldSpreadByTime() const {
    const ClusterSpreadTriggerMode mode = _currentRangeAttackData.clusterSpreadTriggerMode;
    return mode == ClusterSpreadTriggerMode::Time || mode == ClusterSpreadTriggerMode::Both;
}

float BaseBossProjectile::GetGameplayDeltaTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime()
                                  : platform::Runtime::Current().deltaTime();
}

// A cancelled token seen at the loop's check ends the delay normally, so callers must test the
// token themselves before acting.
platform::Task<> BaseBossProjectile::DelayGameplaySeconds(float seconds, platform::CancellationToken cancellationToken) {
    if (seconds <= 0.0f) co_return;
    float sum = 0.0f;
    while (sum < seconds && !cancellationToken.IsCancellationRequested()) {
        const float dt = GetGameplayDeltaTime();
        if (dt > 0.0f) sum += dt;
        co_await platform::NextFrame(cancellationToken);
    }
}

void BaseBossProjectile::FaceDirection(platform::Vector3 direction) {
    transform()->SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, Degrees(direction)));
}

void BaseBossProjectile::MoveAlongRight(float distance) {
    auto* own = transform();
    const platform::Vector3 right = own->localRotation() * platform::Vector3::right();
    own->SetLocalPosition(own->localPosition() + right * distance);
}

bool BaseBossProjectile::IsObjectActive() const { return gameObject()->activeSelf(); }

void BaseBossProjectile::OnDestroy() {
    // Either source is empty if the projectile was not yet reset or set up, hence the checks.
    if (_flightCts) _flightCts->Cancel();
    if (_projectileCts) _projectileCts->Cancel();
}

void BaseBossProjectile::DescribeFields(platform::Fields<BaseBossProjectile>&) {}

void SmallBossProjectile::DescribeFields(platform::Fields<SmallBossProjectile>& fields) {
    fields.Inherit<BaseBossProjectile>();
}

PLATFORM_REGISTER_TYPE(BaseBossProjectile)
PLATFORM_REGISTER_TYPE(SmallBossProjectile)

}  // namespace quorvex
