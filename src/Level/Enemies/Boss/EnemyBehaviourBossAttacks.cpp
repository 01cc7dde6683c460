/*
 * Runs the boss's ranged attacks and dashes and manages the object pools they draw from.
 * DoRangedAttack picks a list of patterns by index and runs one loop per pattern; each loop takes
 * projectiles from a pool, or instantiates them when no entry is free, and then starts them. A
 * pool entry pairs an object with an in-use flag that is set on hand-out and cleared by
 * ActivateProjectile, OnExplosionDespawn or DespawnTarget, so an object is reused only after it
 * has been given back. The attack and dash coroutines check _currentState, _calculatedEnemyHealth
 * and their cancellation token between waits, which is how a state change elsewhere ends them.
 * PrepareToDash and DoDash each read the player's position for themselves, so the trail and the
 * dash can point different ways.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/compat/Format.h"
#include "platform/compat/Random.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Data/Enemies/EnemyNames.h"
#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/BossProjectiles.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/EnemyBossTarget.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Distance of a cluster child from the burst origin. It must stay above zero so that the children
// start at distinct points around the origin rather than on top of it.
constexpr float ClusterChildInset = 0.01f;

// Unit vector from one point to the other. Points closer than 0.00001 give a zero vector instead
// of a division by almost nothing, so callers must accept "no direction": a dash started on top of
// the player stays in place.
platform::Vector3 Direction(platform::Vector3 from, platform::Vector3 to) {
    const platform::Vector3 d = to - from;
    const float length = d.magnitude();
    return length > 0.00001f ? d / length : platform::Vector3::zero();
}

}  // namespace

// Sets the flag of the entry that holds this object and reports whether the pool had it, which
// lets callers chain pools with ||. The match is by raw address, so a base-class pointer finds a
// derived entry only while the base part sits at the very start of the derived object.
template <typename T>
bool EnemyBehaviourBoss::MarkInUse(Pool<T>& pool, const void* object, bool inUse) {
    for (auto& [entry, used] : pool) {
        if (static_cast<const void*>(entry.Get()) == object) {
            used = inUse;
            return true;
        }
    }
    return false;
}

// Only looks up the entry; it does not reserve it. The caller has to call MarkInUse before the
// next lookup, or the same object is handed out twice.
template <typename T>
T* EnemyBehaviourBoss::FirstFree(Pool<T>& pool) {
    for (auto& [entry, used] : pool) {
        if (!used) return entry.Get();
    }
    return nullptr;
}

// Clones the template under _projectileRoot and adds the clone to the pool already marked as used,
// so callers must not mark it again. Inject comes before SetupProjectile, so the projectile has
// its boss, border and configuration references by the time it sets itself up.
template <typename T, typename Template>
T* EnemyBehaviourBoss::CreateProjectile(Pool<T>& pool, const Template* original, platform::Vector2 spawnPoint) {
    auto* copy = platform::Instantiate(original->gameObject(), _projectileRoot.Get());
    auto* projectile = copy->template GetComponent<T>();
    if (!projectile) throw platform::MissingReferenceException("[EnemyBehaviourBoss]: the projectile template has no projectile.");
    projectile->transform()->SetLocalPosition({spawnPoint.x, spawnPoint.y, 0.0f});
    pool.emplace_back(projectile, true);
    projectile->Inject(this, _getPlayerTransform, _bossBorderData, _enemyBossConfiguration, _gameplayFreezeService);
    projectile->SetupProjectile();
    return projectile;
}

// Writes to angle even when it returns false, so the value may be used only after checking the
// result.
bool EnemyBehaviourBoss::TryGetLastMessyAngle(float& angle) const {
    angle = _lastMessyAngle;
    return _hasLastMessyAngle;
}

void EnemyBehaviourBoss::SetLastMessyAngle(float angle) {
    _lastMessyAngle = angle;
    _hasLastMessyAngle = true;
}

// Returns a reference into _bossData, not a copy. An empty attack list, or an attack without
// patterns, throws, so callers may use front() without a check.
const std::vector<RangeAttackData>& EnemyBehaviourBoss::GetListOfRangedAttacks(int32_t attackId) const {
    const auto& attacks = _bossData.rangedAttackData;
    if (attacks.empty()) throw platform::InvalidOperationException("[EnemyBehaviourBoss]: There are no ranged attacks");
    const auto count = static_cast<int32_t>(attacks.size());
    // Wraps an index that keeps growing, and the second modulo also brings negative ids into
    // range. With 3 attacks, id 4 gives 1, and id -1 gives -1, then 2, then 2.
    const int32_t index = ((attackId % count) + count) % count;
    const auto& patterns = attacks[static_cast<size_t>(index)].listRangeAttackData;
    if (patterns.empty())
        throw platform::InvalidOperationException(platform::Format(
            "[{0}]: There are no ranged attack data for attack id: {1}", "EnemyBehaviourBoss", attackId));
    return patterns;
}

// Plays one attack until the boss leaves the RangedAttack state, dies or is cancelled, and returns
// the context with the index moved on, so that passing it to the next call selects the next
// attack. If a cancellation escapes, no context is returned and the caller's index stays as it
// was.
platform::Task<BossContext> EnemyBehaviourBoss::DoRangedAttack(BossContext context, platform::CancellationToken token) {
    StartAnimation(&BossAnimationData::rangedAttackAnimation, platform::DirectorWrapMode::Loop);
    BossContext result = context;
    // A copy, because the loops below run across many frames and should not depend on the list
    // inside _bossData staying unchanged.
    const std::vector<RangeAttackData> patterns = GetListOfRangedAttacks(context.RangedAttackIndex);
    result.ListOfRangedAttacks = patterns;
    if (patterns.size() < 2) {
        co_await RunRangedAttackPattern(patterns.front(), token);
    } else {
        // Several patterns run side by side under one linked token, which fires on the caller's
        // token, on the boss's destruction, or on the Cancel call below.
        auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetDestroyToken()});
        std::vector<platform::Task<>> running;
        running.reserve(patterns.size());
        // Cancellation is suppressed per pattern because it is the normal way to stop them here;
        // otherwise the Cancel below would surface as an exception from WhenAll.
        for (const RangeAttackData& pattern : patterns)
            running.push_back(platform::SuppressCancellationThrow(RunRangedAttackPattern(pattern, linked.Token())));
        co_await WaitWhileRangedAttack(token);
        // Cancel first, then wait: a pattern may be in the middle of a long delay, and WhenAll
        // makes sure that none is still shooting when the method returns.
        linked.Cancel();
        co_await platform::WhenAll(std::move(running));
    }
    result.RangedAttackIndex += 1;
    co_return result;
}

// Polls once a frame and returns normally when the state changes or health runs out.
platform::Task<> EnemyBehaviourBoss::WaitWhileRangedAttack(platform::CancellationToken token) {
    while (_currentState == BossBehaviourState::RangedAttack && _calculatedEnemyHealth > 0.0f)
        co_await platform::NextFrame(token);
}

// Fires volleys in waves until the state, the health or the token ends it. Takes its data by
// value, since the coroutine outlives the call that started it.
platform::Task<> EnemyBehaviourBoss::RunRangedAttackPattern(RangeAttackData data, platform::CancellationToken token) {
    if (data.projectileBehaviour == ProjectileBehaviour::SkyProjectiles) {
        co_await RunSkyPattern(std::move(data), std::move(token));
        co_return;
    }
    // Start of the current wave in gameplay time; it is reset after the pause between waves, so
    // the pause does not count towards the next wave.
    float start = GetGameplayTime();
    while (true) {
        if (token.IsCancellationRequested() || _currentState != BossBehaviourState::RangedAttack ||
            _calculatedEnemyHealth <= 0.0f)
            co_return;
        // Read once per volley, so every projectile of the volley gets the same centre even though
        // the boss may move between volleys.
        const platform::Vector2 center = SpawnPointOf(_centerOfProjectiles);
        for (BaseBossProjectile* projectile : SpawnProjectiles(data)) projectile->StartProjectileUpdate(data, center);
        co_await DelayGameplaySeconds(data.delayBetweenShots, token);
        // Checked only after the shot delay, so a wave ends on a whole number of shots. With a 0.5
        // s delay and a 2 s wave, volleys leave at about 0, 0.5, 1 and 1.5 s, and the fourth delay
        // brings the time to 2 s and starts the pause.
        if (GetGameplayTime() - start >= data.waveDuration) {
            co_await DelayGameplaySeconds(data.delayBetweenWaves, token);
            start = GetGameplayTime();
        }
        // Gives up at least one frame per pass, even when both delays are zero; without it the
        // loop could spin forever within a single frame.
        co_await platform::NextFrame(token);
    }
}

// Sky variant of the shot loop: one projectile per pass, each paired with its own ground marker,
// and no waves.
platform::Task<> EnemyBehaviourBoss::RunSkyPattern(RangeAttackData data, platform::CancellationToken token) {
    while (_currentState == BossBehaviourState::RangedAttack && !token.IsCancellationRequested()) {
        if (_calculatedEnemyHealth <= 0.0f) co_return;
        auto* sky = dynamic_cast<SkyBossProjectile*>(DoProjectileSetup(SpawnPointOf(_projectileSlot), data));
        if (sky) {
            if (EnemyBossTarget* target = SpawnTarget()) {
                // Not awaited, so the marker follows the player while this loop goes on shooting.
                // The projectile below gets the same follow duration, which keeps the two in step.
                TaskExtensions::ForgetQuietly(target->FollowThePlayer(data.skyTargetFollowDuration, data.skyTargetSpeedCurve, token),
                              "EnemyBehaviourBoss18");
                sky->SetTarget(target);
            }
            sky->StartProjectile(data, this, data.bossProjectileType, data.skyTargetFollowDuration);
        }
        // Without a delay the loop would never let a frame pass.
        if (data.delayBetweenShots > 0.0f) co_await DelayGameplaySeconds(data.delayBetweenShots, token);
        else co_await platform::NextFrame(token);
    }
}

// World position of the slot, or of the boss itself when the slot is not assigned.
platform::Vector2 EnemyBehaviourBoss::SpawnPointOf(const platform::ObjectRef<platform::Transform>& slot) const {
    const platform::Vector3 at = slot ? slot.Get()->position() : GetPosition();
    return {at.x, at.y};
}

// Sets up the projectiles of one volley and returns them without starting them; the caller does
// that with StartProjectileUpdate. How many there are and where they start depends on the
// behaviour.
std::vector<BaseBossProjectile*> EnemyBehaviourBoss::SpawnProjectiles(const RangeAttackData& data) {
    std::vector<BaseBossProjectile*> shot;
    const int32_t drawn = platform::Random::Range(data.minNumberOfProjectiles, data.maxNumberOfProjectiles + 1);
    // A non-zero fixed number wins over the random one. The draw above happens either way, so each
    // volley uses up one random number.
    const int32_t count = data.fixedNumberOfProjectiles != 0 ? data.fixedNumberOfProjectiles : drawn;
    // Spreads count projectiles evenly on a circle. With count 4 and radius 2 the angles are 0,
    // 90, 180 and 270 degrees, and the second projectile sits 2 units above the centre. With count
    // 0 the loop body, and so the division by count, is not reached.
    auto ring = [&](float radius) {
        const platform::Vector2 center = SpawnPointOf(_centerOfProjectiles);
        for (int32_t i = 0; i < count; ++i) {
            const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i) * DegreesToRadians;
            shot.push_back(DoProjectileSetup({center.x + radius * platform::FloatMath::Cos(angle),
                                              center.y + radius * platform::FloatMath::Sin(angle)},
                                             data));
        }
    };
    switch (data.projectileBehaviour) {
        case ProjectileBehaviour::BurstToPlayer:
        case ProjectileBehaviour::BurstToPlayerMessy:
        case ProjectileBehaviour::BurstClusterShots:
        case ProjectileBehaviour::FollowingRockets:
            // These behaviours fire a single projectile per volley, whatever count says.
            shot.push_back(DoProjectileSetup(SpawnPointOf(_projectileSlot), data));
            break;
        case ProjectileBehaviour::Circled:
            ring(data.circledDistanceBetweenProjectiles);
            break;
        case ProjectileBehaviour::CircledClusterShots:
            ring(data.clusterCircledDistanceBetweenProjectiles);
            break;
        case ProjectileBehaviour::GroupToPlayer: {
            const platform::Vector2 slot = SpawnPointOf(_projectileSlot);
            for (int32_t i = 0; i < count; ++i) {
                BaseBossProjectile* projectile = DoProjectileSetup(slot, data);
                // Centres the fan on the aim line. With a spacing of 10, three projectiles get
                // -10, 0 and 10, and four get -15, -5, 5 and 15. The offset is set before the
                // caller starts the projectile.
                projectile->SetGroupAngleOffset(data.groupDistanceBetweenProjectiles *
                                                (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f));
                shot.push_back(projectile);
            }
            break;
        }
        case ProjectileBehaviour::CircleLaser: {
            const platform::Vector3 here = LocalPosition();
            shot.push_back(DoProjectileSetup({here.x, here.y}, data));
            break;
        }
        // Handled by RunSkyPattern, so the volley is empty here.
        case ProjectileBehaviour::SkyProjectiles:
            break;
    }
    return shot;
}

// This choice of pool has to match the one made in DoProjectileSetup when it creates a projectile.
// If the two differ, new projectiles land in a pool that is not searched for their behaviour, and
// the pool keeps growing.
BaseBossProjectile* EnemyBehaviourBoss::SearchForReusableProjectiles(ProjectileBehaviour behaviour) {
    switch (behaviour) {
        case ProjectileBehaviour::CircleLaser:
            return FirstFree(_circleLaserProjectileList);
        case ProjectileBehaviour::SkyProjectiles:
            return FirstFree(_skyProjectilesList);
        case ProjectileBehaviour::FollowingRockets:
            return FirstFree(_rocketsProjectileList);
        default:
            return FirstFree(_projectileList);
    }
}

// Returns an active, reset projectile at the spawn point, reused if possible and newly created
// otherwise. It never returns null: a missing template throws and names the behaviour or type to
// assign.
BaseBossProjectile* EnemyBehaviourBoss::DoProjectileSetup(platform::Vector2 spawnPoint, const RangeAttackData& data) {
    const ProjectileBehaviour behaviour = data.projectileBehaviour;
    BaseBossProjectile* projectile = SearchForReusableProjectiles(behaviour);
    if (projectile) {
        projectile->transform()->SetLocalPosition({spawnPoint.x, spawnPoint.y, 0.0f});
        // The chain stops at the first pool that holds the projectile; the cast only discards the
        // unused result.
        static_cast<void>(MarkInUse(_projectileList, projectile, true) || MarkInUse(_circleLaserProjectileList, projectile, true) ||
            MarkInUse(_skyProjectilesList, projectile, true) || MarkInUse(_rocketsProjectileList, projectile, true));
    } else {
        auto missing = [&] {
            return platform::InvalidOperationException(
                platform::Format("[{0}]: you forgot to assign {1} projectile type [{2}]", "EnemyBehaviourBoss",
                                 ProjectileBehaviourNames.NameOrNumber(behaviour),
                                 BossProjectileTypeNames.NameOrNumber(data.bossProjectileType)));
        };
        // Lasers and default projectiles pick their template by the boss's element, while sky
        // projectiles and rockets pick it by the projectile type in the attack data.
        if (behaviour == ProjectileBehaviour::CircleLaser) {
            platform::ObjectRef<CircleLaserProjectile> original;
            if (!_circleLaserProjectiles.TryGetValue(_elementType, original) || !original)
                throw platform::InvalidOperationException(
                    platform::Format("[{0}]: you forgot to assign {1} projectile type [{2}]", "EnemyBehaviourBoss",
                                     ProjectileBehaviourNames.NameOrNumber(behaviour), ToString(_elementType)));
            projectile = CreateProjectile(_circleLaserProjectileList, original.Get(), spawnPoint);
        } else if (behaviour == ProjectileBehaviour::SkyProjectiles) {
            platform::ObjectRef<SkyBossProjectile> original;
            if (!_skyProjectilesData.TryGetValue(data.bossProjectileType, original) || !original) throw missing();
            projectile = CreateProjectile(_skyProjectilesList, original.Get(), spawnPoint);
        } else if (behaviour == ProjectileBehaviour::FollowingRockets) {
            platform::ObjectRef<RocketBossProjectile> original;
            if (!_rocketProjectiles.TryGetValue(data.bossProjectileType, original) || !original) throw missing();
            projectile = CreateProjectile(_rocketsProjectileList, original.Get(), spawnPoint);
        } else {
            platform::ObjectRef<BaseBossProjectile> original;
            if (!_baseProjectilesData.TryGetValue(_elementType, original) || !original)
                throw platform::InvalidOperationException(platform::Format(
                    "[{0}]: you forgot to assign default projectile type [{1}]", "EnemyBehaviourBoss",
                    ToString(_elementType)));
            projectile = CreateProjectile(_projectileList, original.Get(), spawnPoint);
        }
    }
    // Done for reused and new projectiles alike, so both leave here in the same state.
    projectile->gameObject()->SetActive(true);
    projectile->ResetProjectile(spawnPoint);
    return projectile;
}

// Same steps as DoProjectileSetup, but for cluster children, which have a pool of their own and a
// template chosen by element.
BaseBossProjectile* EnemyBehaviourBoss::DoSmallProjectileSetup(platform::Vector2 spawnPoint) {
    BaseBossProjectile* projectile = FirstFree(_smallProjectilesList);
    if (projectile) {
        projectile->transform()->SetLocalPosition({spawnPoint.x, spawnPoint.y, 0.0f});
        MarkInUse(_smallProjectilesList, projectile, true);
    } else {
        const platform::ObjectRef<BaseBossProjectile>& original = _smallProjectilesData.At(_elementType);
        if (!original) throw platform::MissingReferenceException("[EnemyBehaviourBoss]: the cluster child template is missing.");
        projectile = CreateProjectile(_smallProjectilesList, original.Get(), spawnPoint);
    }
    projectile->gameObject()->SetActive(true);
    projectile->ResetProjectile(spawnPoint);
    return projectile;
}

// Bursts into count children that fly as Circled projectiles. With count 6 they start 60 degrees
// apart, each 0.01 from the origin, and the origin is passed on as their centre. A count below 1
// spawns nothing.
void EnemyBehaviourBoss::SpawnClusterRing(platform::Vector2 origin, int32_t count, float childSpeed,
                                          float projectileLifeTime) {
    if (count < 1) return;
    RangeAttackData child;
    child.projectileBehaviour = ProjectileBehaviour::Circled;
    // Both ends of the curve have the same value, so the children keep a constant speed.
    child.projectileSpeedCurve = platform::AnimationCurve::Linear(0.0f, childSpeed, 1.0f, childSpeed);
    child.projectileLifeTime = projectileLifeTime;
    for (int32_t i = 0; i < count; ++i) {
        const float angle = 360.0f / static_cast<float>(std::max(count, 1)) * static_cast<float>(i) * DegreesToRadians;
        BaseBossProjectile* projectile =
            DoSmallProjectileSetup({origin.x + ClusterChildInset * platform::FloatMath::Cos(angle),
                                    origin.y + ClusterChildInset * platform::FloatMath::Sin(angle)});
        projectile->StartProjectileUpdate(child, origin);
    }
}

// Gives a projectile back by clearing its in-use flag in whichever of the five projectile pools
// holds it. It does not touch the game object, and a projectile found in no pool is ignored.
void EnemyBehaviourBoss::ActivateProjectile(BaseBossProjectile* projectile) {
    static_cast<void>(MarkInUse(_rocketsProjectileList, projectile, false) || MarkInUse(_skyProjectilesList, projectile, false) ||
        MarkInUse(_smallProjectilesList, projectile, false) ||
        MarkInUse(_circleLaserProjectileList, projectile, false) || MarkInUse(_projectileList, projectile, false));
}

// Returns null when no free explosion exists and no template is assigned for the type, so callers
// must check the result.
EnemyBossExplosion* EnemyBehaviourBoss::SpawnExplosion(platform::Vector2 spawnPos, BossProjectileType explosionType) {
    if (EnemyBossExplosion* explosion = FirstFree(_explosionsList)) {
        explosion->transform()->SetLocalPosition({spawnPos.x, spawnPos.y, 0.0f});
        MarkInUse(_explosionsList, explosion, true);
        return explosion;
    }
    platform::ObjectRef<EnemyBossExplosion> original;
    if (!_projectileExplosions.TryGetValue(explosionType, original) || !original) return nullptr;
    auto* copy = platform::Instantiate(original.Get()->gameObject(), _projectileRoot.Get());
    auto* explosion = copy->GetComponent<EnemyBossExplosion>();
    if (!explosion) return nullptr;
    explosion->transform()->SetLocalPosition({spawnPos.x, spawnPos.y, 0.0f});
    _explosionsList.emplace_back(explosion, true);
    // The callback holds an object reference instead of a bare this, because an explosion can
    // outlive the boss. While the boss exists, the explosion goes back to the pool; afterwards it
    // is destroyed, as nobody is left to reuse it.
    explosion->Inject(
        [self = platform::ObjectRef<EnemyBehaviourBoss>(this)](EnemyBossExplosion* done) {
            if (auto* boss = self.Get()) boss->OnExplosionDespawn(done);
            else platform::Object::Destroy(done->gameObject());
        },
        this);
    return explosion;
}

void EnemyBehaviourBoss::OnExplosionDespawn(EnemyBossExplosion* explosion) { MarkInUse(_explosionsList, explosion, false); }

// Takes a marker from the pool or clones one, then activates it and puts it at the start position.
// Returns null when the template or its component is missing; RunSkyPattern then fires without a
// target.
EnemyBossTarget* EnemyBehaviourBoss::SpawnTarget() {
    const platform::Vector3 start = _targetStartPosition ? _targetStartPosition.Get()->position() : GetPosition();
    EnemyBossTarget* target = FirstFree(_targetsList);
    if (target) {
        MarkInUse(_targetsList, target, true);
    } else {
        auto* original = _skyBossTarget.Get();
        if (!original) return nullptr;
        auto* copy = platform::Instantiate(original->gameObject(), _projectileRoot.Get());
        target = copy->GetComponent<EnemyBossTarget>();
        if (!target) return nullptr;
        _targetsList.emplace_back(target, true);
        // Needed once per marker, as reused ones keep their callback. As with explosions, a marker
        // that finishes after the boss is gone destroys itself.
        target->Inject(_getPlayerTransform,
                       [self = platform::ObjectRef<EnemyBehaviourBoss>(this)](EnemyBossTarget* done) {
                           if (auto* boss = self.Get()) boss->DespawnTarget(done);
                           else platform::Object::Destroy(done->gameObject());
                       },
                       _gameplayFreezeService);
    }
    target->gameObject()->SetActive(true);
    target->transform()->SetPosition(start);
    return target;
}

void EnemyBehaviourBoss::DespawnTarget(EnemyBossTarget* target) { MarkInUse(_targetsList, target, false); }

// Plays the wind-up and starts the trail late enough to fill its last part: with a trail of 0.5 s,
// a lifetime of 2 s waits 1.5 s first.
platform::Task<> EnemyBehaviourBoss::PrepareToDash(float behaviourLifeTime, platform::CancellationToken token) {
    StartAnimation(&BossAnimationData::prepareToDashAnimation, platform::DirectorWrapMode::None);
    co_await DelayGameplaySeconds(behaviourLifeTime - DashTrailDuration, token);
    // Fetched after the wait, since the trail may have gone in the meantime.
    auto* trail = _dashPreparationTrail.Get();
    if (token.IsCancellationRequested() || !trail) co_return;
    const platform::Vector3 target = _currentPlayerPosition;
    const platform::Vector3 direction = Direction(GetPosition(), target);
    trail->emitting = true;
    trail->Clear();
    trail->transform()->SetLocalPosition(platform::Vector3::zero());
    trail->gameObject()->SetActive(true);
    // Runs on the destroy token, not on the state's token, so the trail can finish drawing after
    // this method has returned and the state has changed.
    TaskExtensions::ForgetQuietly(MoveDashTrail(direction, target, DashTrailDuration, GetDestroyToken()), "EnemyBehaviourBoss19");
}

// Moves the trail from the boss towards the target at a constant speed, then clears and hides it.
// The distance is fixed at the start: 6 units in 0.5 s means 12 units per second. A duration of
// zero or less falls back to covering the distance in one second.
platform::Task<> EnemyBehaviourBoss::MoveDashTrail(platform::Vector3 direction, platform::Vector3 target,
                                                   float duration, platform::CancellationToken token) {
    const float total = (target - GetPosition()).magnitude();
    const float speed = duration > 0.0f ? total / duration : total;
    float drawn = 0.0f;
    while (!token.IsCancellationRequested()) {
        // Looked up again on every pass because the object may be destroyed between frames.
        auto* trail = _dashPreparationTrail.Get();
        if (trail && trail->emitting) drawn += speed * GetGameplayDeltaTime();
        if (drawn >= total) {
            drawn = total;
            // Measured from the boss's current position, so the line moves along if the boss does.
            if (trail) trail->transform()->SetPosition(GetPosition() + direction * drawn);
            break;
        }
        if (trail) trail->transform()->SetPosition(GetPosition() + direction * drawn);
        co_await platform::NextFrame(token);
    }
    if (auto* trail = _dashPreparationTrail.Get()) {
        trail->emitting = false;
        trail->Clear();
        trail->gameObject()->SetActive(false);
    }
}

// Moves the boss in a straight line until the time is up, the state changes, health runs out or a
// wall is hit. The direction is taken once at the start, so the player can sidestep the dash.
platform::Task<> EnemyBehaviourBoss::DoDash(platform::CancellationToken token, float behaviourTimeSpan) {
    _isDashing = true;
    _dashShouldEnd = false;
    StartAnimation(&BossAnimationData::dashAnimation, platform::DirectorWrapMode::Loop);
    const EnemyBossConfiguration* configuration = _enemyBossConfiguration.Get();
    const BossLimitsData limits = _bossData.limitsFromBorder;
    const platform::Vector3 direction = Direction(LocalPosition(), _currentPlayerPosition);
    // Cancelled with the boss's destruction; then nothing of the boss may be touched.
    const platform::CancellationToken destroyToken = GetDestroyToken();
    float dashTime = 0.0f;
    _shouldStopFlipping = true;
    while (true) {
        if (token.IsCancellationRequested() || _currentState != BossBehaviourState::Dash ||
            dashTime >= behaviourTimeSpan) {
            _shouldStopFlipping = false;
            _isDashing = false;
            co_return;
        }
        if (_calculatedEnemyHealth <= 0.0f) co_return;
        const float d = GetGameplayDeltaTime();
        dashTime += d;
        // Progress through the dash, used to read the speed curve: 0.5 s into a 2 s dash gives
        // 0.25. The last step can go past the time span, hence the clamp to 1 below.
        const float share = behaviourTimeSpan > 0.0f ? dashTime / behaviourTimeSpan : 1.0f;
        const float speed = configuration ? configuration->dashSpeedCurve.Evaluate(std::clamp(share, 0.0f, 1.0f)) : 0.0f;
        const platform::Vector3 previous = LocalPosition();
        SetLocalPosition(previous + direction * (speed * d));
        // Has to follow the move, as it tests the new position and puts the boss back if it is out
        // of bounds. _dashShouldEnd is set only on this path, which tells a wall hit from a dash
        // that ran out of time.
        if (HasCollidedWithWall(_bossBorderData, limits, previous)) {
            _dashShouldEnd = true;
            _shouldStopFlipping = false;
            _isDashing = false;
            co_return;
        }
        // A cancelled wait skips the exits at the top of the loop, so the dash flags are cleared
        // here before the cancellation is passed on to the caller.
        bool cancelled = false;
        try {
            co_await platform::NextFrame(token);
        } catch (const platform::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) {
            if (!destroyToken.IsCancellationRequested()) {
                _shouldStopFlipping = false;
                _isDashing = false;
            }
            throw platform::OperationCanceledException();
        }
    }
}

// Tests the boss's extents against the four borders; touching counts as a hit. At x 8.5 with a
// right extent of 1, the edge is at 9.5 and hits a border at 9. On a hit the whole previous
// position is restored, so the boss does not slide along the wall.
bool EnemyBehaviourBoss::HasCollidedWithWall(const BossBorderData& border, const BossLimitsData& limits,
                                             platform::Vector3 previousPosition) {
    const platform::Vector3 here = LocalPosition();
    const bool hit = here.x + limits.xRight >= border.xBottomRight || here.y + limits.yTop >= border.yTopLeft ||
                     here.x - limits.xLeft <= border.xTopLeft || here.y - limits.yBottom <= border.yBottomRight;
    if (hit) SetLocalPosition(previousPosition);
    return hit;
}

void EnemyBehaviourBoss::OnDestroy() {
    EnemyBehaviourBase::OnDestroy();
    // Free markers and explosions go with the boss; those in use go when they despawn.
    for (auto& [target, used] : _targetsList) {
        if (auto* marker = target.Get(); marker && !used) platform::Object::Destroy(marker->gameObject());
    }
    for (auto& [explosion, used] : _explosionsList) {
        if (auto* blast = explosion.Get(); blast && !used) platform::Object::Destroy(blast->gameObject());
    }
}

}  // namespace quorvex
