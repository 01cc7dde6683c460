/*
 * Declares the boss together with the timelines and attack context it works with. Its public
 * fields are template settings that a copy keeps, while the private ones hold one fight's state. A
 * caller injects border, data and configuration, awaits StartBossBehaviour and then follows the
 * fight through OnIntroFinished and OnBossGetHit. Projectiles reach the boss through
 * IBossProjectileOwner, and the pools let their objects be used again instead of being made anew
 * for each shot.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Transform.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Enemies/BossData.h"
#include "Data/Enemies/RangeAttackData.h"
#include "Level/Enemies/Boss/IBossProjectileOwner.h"
#include "Level/Enemies/EnemyBehaviourBase.h"

namespace platform {
class PolygonCollider2D;
class TrailRenderer;
}  // namespace platform

namespace quorvex {

// Forward declarations are enough here, as the members hold these types only through handles and
// pointers; the source includes the full types.
class BaseBossProjectile;
class CircleLaserProjectile;
class EnemyBossBorder;
class EnemyBossConfiguration;
class EnemyBossExplosion;
class EnemyBossTarget;
class RocketBossProjectile;
class SkyBossProjectile;

// The timelines of one element's boss.
struct BossAnimationData {
    // Any of these may be left empty: StartAnimation then keeps the running timeline.
    platform::ObjectRef<platform::TimelineAsset> introAnimation;
    // Looped, and started again after a slash that interrupts an Idle step.
    platform::ObjectRef<platform::TimelineAsset> idleAnimation;
    // Looped for the ordinary walks and for the walk to the center alike.
    platform::ObjectRef<platform::TimelineAsset> walkAnimation;
    // Its length decides how long a slash blocks walking and the next step, as the slash is
    // awaited to its end.
    platform::ObjectRef<platform::TimelineAsset> meleeAttackAnimation;
    platform::ObjectRef<platform::TimelineAsset> prepareRangedAttackAnimation;
    // Also looped while minions are being spawned, not only for ranged attacks.
    platform::ObjectRef<platform::TimelineAsset> rangedAttackAnimation;
    // Awaited before the next step begins when the step before it was RangedAttack or
    // EnemySpawning, so its length adds to the pass.
    platform::ObjectRef<platform::TimelineAsset> endAttackAnimation;
    platform::ObjectRef<platform::TimelineAsset> prepareToDashAnimation;
    platform::ObjectRef<platform::TimelineAsset> dashAnimation;

    static void DescribeFields(platform::Fields<BossAnimationData>& fields);
};

// Passed from one ranged-attack step of the loop to the next.
struct BossContext {
    // Goes up by one with each ranged step and back to 0 at the end of a pass over the step list.
    int32_t RangedAttackIndex = 0;
    // The step loop does not fill it; it changes through the context that DoRangedAttack returns.
    std::vector<RangeAttackData> ListOfRangedAttacks;
};

// A boss: slides into its arena, then runs its data's list of steps over and over (walks, melee
// slashes, ranged patterns, dashes, minions) until it dies. The enemy system hands it its arena,
// data and callbacks and starts it; the boss owns every projectile, explosion and marker it makes.
class EnemyBehaviourBoss : public EnemyBehaviourBase, public IBossProjectileOwner {
public:
    // Each entry pairs an object's handle with its in-use flag. The handle may outlive its object,
    // so check it before use.
    template <typename T>
    using Pool = std::vector<std::pair<platform::ObjectRef<T>, bool>>;
    using HitReport = std::function<void(float health, int32_t maxHealth)>;

    // Extra gap in front of a wall while the player is lined up with the body: with the top border
    // at 5 the top edge then has to stay below 4.75.
    static constexpr float WallMargin = 0.25f;
    // Within this distance of the center the walk counts as arrived, so it needs no exact match of
    // positions.
    static constexpr float CenterArrivalDistance = 0.1f;
    static constexpr float DashTrailDuration = 0.5f;

    EnemyBehaviourBoss();
    // The copy has no arena, data, configuration or listeners, so InjectBorderData,
    // SetYTargetSpawn and Inject have to be called on it before it is started.
    EnemyBehaviourBoss(const EnemyBehaviourBoss& other);
    ~EnemyBehaviourBoss() override;

    platform::ObjectRef<EnemyBossBorder> _enemyBossBorder;
    platform::ObjectRef<EnemyBossTarget> _skyBossTarget;
    platform::ObjectRef<platform::Transform> _centerOfProjectiles;
    platform::ObjectRef<platform::Transform> _projectileSlot;
    platform::ObjectRef<platform::Transform> _targetStartPosition;
    platform::ObjectRef<platform::TrailRenderer> _dashPreparationTrail;
    std::vector<platform::ObjectRef<platform::PolygonCollider2D>> _slashColliderList;
    platform::SerializableDictionary<ElementType, BossAnimationData> _bossAnimationData;
    platform::SerializableDictionary<ElementType, platform::ObjectRef<BaseBossProjectile>> _baseProjectilesData;
    platform::SerializableDictionary<ElementType, platform::ObjectRef<BaseBossProjectile>> _smallProjectilesData;
    platform::SerializableDictionary<ElementType, platform::ObjectRef<CircleLaserProjectile>> _circleLaserProjectiles;
    platform::SerializableDictionary<BossProjectileType, platform::ObjectRef<RocketBossProjectile>> _rocketProjectiles;
    platform::SerializableDictionary<BossProjectileType, platform::ObjectRef<SkyBossProjectile>> _skyProjectilesData;
    platform::SerializableDictionary<BossProjectileType, platform::ObjectRef<EnemyBossExplosion>> _projectileExplosions;
    // May stay unset. Gets the health after the hit, never below 0, and is not called for hits
    // taken while the death particles play.
    HitReport OnBossGetHit;
    // Raised when the body is solid again but before HadIntro turns true and before the first step
    // starts.
    platform::Event<EnemyBehaviourBoss*> OnIntroFinished;

    // The corners are in the same local space as the boss's position, with y growing upward, so
    // yTopLeft is the larger of the two y values.
    void InjectBorderData(BossBorderData bossBorderData) { _bossBorderData = bossBorderData; }
    // The height at which the intro slide ends; set it before StartBossBehaviour, which reads it
    // as the intro begins.
    void SetYTargetSpawn(float y) { _ySpawn = y; }
    void Inject(BossData bossData, platform::Transform* projectileRoot,
                platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration);
    // Throws when the injected data has no steps, so call Inject first.
    platform::Task<> StartBossBehaviour(platform::CancellationToken token);
    // Lets WaitForStepEnd finish a Dash step before its time is up.
    void OnDashHitPlayer();
    platform::ObjectRef<EnemyBossBorder> GetEnemyBossBorder() const { return _enemyBossBorder; }
    // Changes the state only: no action or timeline starts, and the step being waited for keeps
    // its own end condition. A running walk stops if the new state is not a walking one.
    void SetState(BossBehaviourState state) { _currentState = state; }
    // Copies the list of attacks too, so changes to the result do not reach the given context.
    static BossContext CreateANewContext(const BossContext& context) { return context; }

    // Check the second value before using the first: the -1 returned without a direction is also a
    // possible angle.
    std::pair<float, bool> TryGetAngle() override;
    void DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                         platform::CancellationToken token) override;
    platform::Task<> DealDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan, bool isElectricalHit,
                                        platform::CancellationToken token) override;

    // Keeps the body inside the arena; a wall next to the player gets a margin, so the boss does
    // not pin the player against it.
    void PushAwayFromWalls(const BossBorderData& border, const BossLimitsData& limits, platform::Vector2 player);
    void FlipEnemy();
    void OnPlayerNearby();

    // Ranged attacks, pools and dashes.
    platform::Task<BossContext> DoRangedAttack(BossContext context, platform::CancellationToken token);
    const std::vector<RangeAttackData>& GetListOfRangedAttacks(int32_t attackId) const;
    platform::Task<> RunRangedAttackPattern(RangeAttackData data, platform::CancellationToken token);
    std::vector<BaseBossProjectile*> SpawnProjectiles(const RangeAttackData& data);
    BaseBossProjectile* DoProjectileSetup(platform::Vector2 spawnPoint, const RangeAttackData& data);
    BaseBossProjectile* SearchForReusableProjectiles(ProjectileBehaviour behaviour);
    BaseBossProjectile* DoSmallProjectileSetup(platform::Vector2 spawnPoint);
    EnemyBehaviourBase* GetBossBehaviour() override { return this; }
    void SpawnClusterRing(platform::Vector2 origin, int32_t count, float childSpeed, float projectileLifeTime) override;
    void ActivateProjectile(BaseBossProjectile* projectile) override;
    EnemyBossExplosion* SpawnExplosion(platform::Vector2 spawnPos, BossProjectileType explosionType) override;
    void OnExplosionDespawn(EnemyBossExplosion* explosion);
    EnemyBossTarget* SpawnTarget();
    void DespawnTarget(EnemyBossTarget* target);
    // Returns whether an angle is stored, as 0 is itself a valid angle and cannot mark an empty
    // state.
    bool TryGetLastMessyAngle(float& angle) const override;
    void SetLastMessyAngle(float angle) override;
    platform::Task<> PrepareToDash(float behaviourLifeTime, platform::CancellationToken token);
    platform::Task<> MoveDashTrail(platform::Vector3 direction, platform::Vector3 target, float duration,
                                   platform::CancellationToken token);
    platform::Task<> DoDash(platform::CancellationToken token, float behaviourTimeSpan);
    bool HasCollidedWithWall(const BossBorderData& border, const BossLimitsData& limits,
                             platform::Vector3 previousPosition);

    // The draw that picks a WalkRandom step's direction; the engine's generator when unset.
    void SetRandomValueSource(std::function<float()> source) { _randomValue = std::move(source); }

    BossBehaviourState GetCurrentState() const { return _currentState; }
    const BossData& GetBossData() const { return _bossData; }
    const BossBorderData& GetBossBorderData() const { return _bossBorderData; }
    bool HadIntro() const { return _hadIntro; }
    bool IsMeleeAttacking() const { return _isMeleeAttacking; }
    bool IsDashing() const { return _isDashing; }
    // Read by WaitForStepEnd on each frame of a Dash step.
    bool DashShouldEnd() const { return _dashShouldEnd; }
    bool IsWalkToCenterComplete() const { return _walkToCenterComplete; }
    platform::Vector3 GetArenaCenter() const;
    platform::Transform* GetProjectileRoot() const { return _projectileRoot.Get(); }
    const Pool<BaseBossProjectile>& GetProjectiles() const { return _projectileList; }
    const Pool<BaseBossProjectile>& GetSmallProjectiles() const { return _smallProjectilesList; }
    const Pool<CircleLaserProjectile>& GetLaserProjectiles() const { return _circleLaserProjectileList; }
    const Pool<RocketBossProjectile>& GetRocketProjectiles() const { return _rocketsProjectileList; }
    const Pool<SkyBossProjectile>& GetSkyProjectiles() const { return _skyProjectilesList; }
    const Pool<EnemyBossExplosion>& GetExplosions() const { return _explosionsList; }
    const Pool<EnemyBossTarget>& GetTargets() const { return _targetsList; }

    static void DescribeFields(platform::Fields<EnemyBehaviourBoss>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    platform::Task<> DoIntro(platform::CancellationToken token);
    platform::Task<> StartLoopableBehaviour(platform::CancellationToken token, BossContext context);
    // The context is shared with the ranged attack it may start, which can finish after the step
    // has ended.
    void StartStepAction(const BossBehaviourData& step, const std::shared_ptr<BossContext>& working,
                         platform::CancellationToken token);
    // Polls once per frame; the state is passed in, so a later SetState does not alter what this
    // wait is looking for.
    platform::Task<> WaitForStepEnd(BossBehaviourState state, float timeSpan, platform::CancellationToken token);
    // Takes a copy to work on and replaces the shared context as a whole when the attack is done.
    platform::Task<> RunRangedAttackStep(std::shared_ptr<BossContext> working, BossContext given,
                                         platform::CancellationToken token);
    // Does nothing during a slash; the slash starts the walk again when it ends.
    platform::Task<> DoBossWalking(platform::CancellationToken token);
    platform::Task<> DoWalkToCenter(platform::CancellationToken token);
    platform::Task<> DoMeleeAttackAnimation(platform::CancellationToken token);
    void DoEnemySpawning();
    platform::Task<> DoDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan, bool isElectricalHit,
                                      platform::CancellationToken token);
    platform::Task<> RunSkyPattern(RangeAttackData data, platform::CancellationToken token);
    platform::Task<> WaitWhileRangedAttack(platform::CancellationToken token);

    const BossAnimationData* Animations() const;
    // Starts a timeline without waiting for it.
    void StartAnimation(platform::ObjectRef<platform::TimelineAsset> BossAnimationData::* which,
                        platform::DirectorWrapMode wrapMode);
    platform::Task<> PlayAndWait(platform::ObjectRef<platform::TimelineAsset> BossAnimationData::* which,
                                 platform::CancellationToken token);
    platform::Vector2 PlayerLocalPosition() const;
    platform::Vector3 LocalPosition() const;
    void SetLocalPosition(platform::Vector3 position);
    bool IsWalkingState() const;
    platform::Vector2 SpawnPointOf(const platform::ObjectRef<platform::Transform>& slot) const;
    template <typename T>
    static bool MarkInUse(Pool<T>& pool, const void* object, bool inUse);
    // The first free entry; null when there is none or its object is gone.
    template <typename T>
    static T* FirstFree(Pool<T>& pool);
    template <typename T, typename Template>
    T* CreateProjectile(Pool<T>& pool, const Template* original, platform::Vector2 spawnPoint);

    // Read during the intro for its duration, speeds and curves; without it there is no slide or
    // fade.
    platform::ObjectRef<EnemyBossConfiguration> _enemyBossConfiguration;
    // Still names the previous step until the loop moves on, which is how the closing attack
    // animation is chosen.
    BossBehaviourState _currentState = BossBehaviourState::Idle;
    BossData _bossData;
    platform::ObjectRef<platform::Transform> _projectileRoot;
    // True from the start of a slash to the end of its animation. The step loop waits for it to
    // clear, and walks stop on it.
    bool _isMeleeAttacking = false;
    // Raised between two steps so that no new slash can begin while the loop waits for the current
    // one.
    bool _stopMeleeAttacking = false;
    bool _isDashing = false;
    bool _dashShouldEnd = false;
    // The only thing that ends a WalkToCenter step, so each new walk clears it and each way out of
    // the walk sets it.
    bool _walkToCenterComplete = false;
    float _ySpawn = 0.0f;
    bool _hadIntro = false;
    // While set, FlipEnemy leaves the boss facing the way it does.
    bool _shouldStopFlipping = false;
    // Says whether _lastMessyAngle holds a stored value; cleared in OnCreate.
    bool _hasLastMessyAngle = false;
    float _lastMessyAngle = 0.0f;
    Pool<BaseBossProjectile> _projectileList;
    Pool<BaseBossProjectile> _smallProjectilesList;
    Pool<CircleLaserProjectile> _circleLaserProjectileList;
    Pool<RocketBossProjectile> _rocketsProjectileList;
    Pool<SkyBossProjectile> _skyProjectilesList;
    Pool<EnemyBossExplosion> _explosionsList;
    Pool<EnemyBossTarget> _targetsList;
    BossBorderData _bossBorderData;
    // A walk ends when a newer one starts, so two walking steps in a row never add their speeds.
    int32_t _walkGeneration = 0;
    // Expected to give values from 0 to 1 like the engine's generator, as the draw is compared
    // with 0.5. Being replaceable, it lets a WalkRandom step be made predictable.
    std::function<float()> _randomValue;
};

}  // namespace quorvex
