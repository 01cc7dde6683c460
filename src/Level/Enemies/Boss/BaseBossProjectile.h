#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Enemies/RangeAttackData.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/Boss/IBossProjectileOwner.h"

namespace platform {
class Transform;
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class EnemyBehaviourBase;
class IGameplayFreezeService;

// A shot fired by a boss. The boss makes it from a template, keeps it in a pool and launches it;
// from then on it scales in, flies along its speed curve, bounces off the arena when asked to,
// spreads into a ring when it is a cluster shot, scales out and goes back to the pool. The player
// side finds it by its layer and despawns it on contact.
// Every task of a projectile runs on its lifetime token (_projectileCts): cancelled when the
// projectile is destroyed, which happens once it is back in the pool and its boss is gone.
class BaseBossProjectile : public platform::Component {
public:
    using GetPlayerTransform = std::function<platform::ObjectRef<platform::Transform>()>;

    static constexpr float RicochetInset = 0.1f;

    void Inject(IBossProjectileOwner* enemyBehaviourBoss, GetPlayerTransform playerTransform,
                BossBorderData enemyBossBorder, platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration,
                IGameplayFreezeService* gameplayFreezeService);
    void SetupProjectile();
    // spawnPos is in the projectile parent's local coordinates; the local z is kept.
    virtual void ResetProjectile(platform::Vector2 spawnPos);
    void SetGroupAngleOffset(float angleOffsetDegrees);
    // middleRadius is the centre of a ring pattern, in the parent's local coordinates.
    virtual void StartProjectileUpdate(const RangeAttackData& rangeAttackData, platform::Vector2 middleRadius);
    virtual platform::Task<> DoProjectileUpdate(float projectileLifetime, platform::AnimationCurve projectileSpeedCurve,
                                                platform::CancellationToken cancellationToken);
    virtual void Despawn();
    // Shrinks over the configured scale-out, then despawns; returns at once.
    virtual void DespawnWithScaleOut();

    // The owning boss, or null once it has been destroyed.
    IBossProjectileOwner* GetEnemyBehaviourBoss() const;
    platform::Vector3 GetDirectionOfPlayer();
    platform::Vector3 GetDirectionOfPlayerWithOffsetEnforced(float openingAngle, float minAngleBetweenShots);
    platform::Vector3 GetDirectionOfPlayerWithFixedOffset(float offsetDegrees);
    platform::Vector2 GetPlayerLocalPosition() const;
    bool ShouldSpreadOnWallHit() const;
    bool ShouldSpreadByTime() const;
    float GetGameplayDeltaTime() const;
    platform::Task<> DelayGameplaySeconds(float seconds, platform::CancellationToken cancellationToken);

    bool IsInactive() const { return _isThisProjectileInactive; }
    bool HasClusterSpreadTriggered() const { return _hasClusterSpreadTriggered; }
    platform::Vector3 GetBulletDirection() const { return _bulletDirection; }
    const RangeAttackData& GetCurrentRangeAttackData() const { return _currentRangeAttackData; }
    // The lifetime token; none before SetupProjectile.
    platform::CancellationToken GetProjectileToken() const;
    // The current flight's token: a child of the lifetime token, cancelled by the next reset so
    // that no task of one flight reaches into the next use of the pooled object.
    platform::CancellationToken GetFlightToken() const;

    static void DescribeFields(platform::Fields<BaseBossProjectile>& fields);

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    platform::Task<> DoScaleIn(platform::CancellationToken cancellationToken);
    platform::Task<> DoScaleOut(platform::CancellationToken cancellationToken);
    // Sets the local rotation about z to the direction's angle.
    void FaceDirection(platform::Vector3 direction);
    void MoveAlongRight(float distance);
    bool IsObjectActive() const;
    // The boss's enemy side while the boss lives.
    EnemyBehaviourBase* GetBossEnemy() const;
    void PlayBossSound(const char* soundId);
    void StopBossSound(const char* soundId);

    std::optional<platform::CancellationTokenSource> _projectileCts;
    std::optional<platform::CancellationTokenSource> _flightCts;
    platform::Vector3 _bulletDirection;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
    platform::ObjectRef<EnemyBossConfiguration> _enemyBossConfiguration;
    BossBorderData _enemyBossBorder;
    GetPlayerTransform _playerTransform;
    platform::Vector2 _spawnPos;
    platform::Vector3 _initialScale = platform::Vector3::one();

private:
    platform::Task<> WatchForDestroy(platform::CancellationToken cancellationToken);
    platform::Task<> SpreadAfterLifetime(float delay, platform::CancellationToken cancellationToken);
    platform::Task<> ScaleOutAndDespawn(platform::CancellationToken cancellationToken);
    void TryRicochet();
    void ClusterSpread();

    IBossProjectileOwner* _enemyBehaviourBoss = nullptr;
    // Liveness of _enemyBehaviourBoss: the raw pointer is used only while this handle lives.
    platform::ObjectRef<EnemyBehaviourBase> _bossHandle;
    RangeAttackData _currentRangeAttackData;
    bool _hasGroupAngleOffset = false;
    bool _isThisProjectileInactive = false;
    bool _hasClusterSpreadTriggered = false;
    float _groupAngleOffsetDegrees = 0.0f;
};

// A child of a cluster spread: its own type so the boss pools the children apart.
class SmallBossProjectile : public BaseBossProjectile {
public:
    static void DescribeFields(platform::Fields<SmallBossProjectile>& fields);
};

}  // namespace quorvex
