/*
 * Runs a ranged enemy's shots. The enemy takes a projectile from its own pool, places it and
 * starts its flight, which then runs on as a coroutine without further calls from the enemy. The
 * pool list pairs each projectile with an in-flight flag that combat sets and Despawn clears
 * through the owner. While the fire timeline plays, a callback holds the enemy's update still, and
 * a separate cooldown flag spaces the shots. SetupProjectile has to come before the first flight,
 * because it creates the cancellation source that the flight and the clean-up loop share.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/compat/FloatMath.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

EnemyBehaviourRegular::AttackLimits LimitsOf(const MinLimitsDistanceToPlayer& limits) {
    return {limits.yTop, limits.yBottom, limits.xLeft, limits.xRight};
}

}  // namespace

void EnemyBehaviourRange::OnCreate() {
    EnemyBehaviourRegular::OnCreate();
    _projectileList.clear();
}

// The minimum distances become the attack rectangle, so the enemy walks until the player is inside
// it and then fires.
void EnemyBehaviourRange::Inject(platform::Transform* projectilesRoot, RangedEnemyData rangedEnemyData) {
    _projectilesRoot = projectilesRoot;
    _rangedEnemyData = std::move(rangedEnemyData);
    UpdateLimits(LimitsOf(_rangedEnemyData.minimumDistanceToPlayer));
}

// Applies the stored limits again, so Inject has to have supplied the data before this runs.
void EnemyBehaviourRange::Initialize() { UpdateLimits(LimitsOf(_rangedEnemyData.minimumDistanceToPlayer)); }

void EnemyBehaviourRange::OnUpdate() {
    // While the fire timeline holds the enemy, the base update is skipped as a whole: no turning,
    // no walking and no new trigger check.
    if (_shouldStopMachineState) return;
    EnemyBehaviourRegular::OnUpdate();
}

// Despite its name this frees a projectile: clearing the flag lets TakeProjectile hand it out
// again.
void EnemyBehaviourRange::ActivateProjectile(EnemyProjectile* projectile) {
    for (auto& [entry, inFlight] : _projectileList) {
        if (entry.Get() == projectile) inFlight = false;
    }
}

// Reuses the first free entry whose object still exists and clones the template only when there is
// none. The entry is returned still marked as free; DoEnemyCombat sets the flag.
EnemyProjectile* EnemyBehaviourRange::TakeProjectile() {
    for (auto& [entry, inFlight] : _projectileList) {
        if (auto* projectile = entry.Get(); projectile && !inFlight) return projectile;
    }
    auto* original = _enemyProjectile.Get();
    if (!original) throw platform::MissingReferenceException("The ranged enemy has no projectile template.");
    auto* copy = platform::Instantiate(original->gameObject(), _projectilesRoot.Get());
    auto* projectile = copy->GetComponent<EnemyProjectile>();
    projectile->Inject(this, _gameplayFreezeService);
    // The size is read before the entry is added, so the first copy is bullet_0 and the second
    // bullet_1.
    copy->name = "bullet_" + std::to_string(_projectileList.size());
    projectile->SetupProjectile();
    _projectileList.emplace_back(projectile, false);
    return projectile;
}

void EnemyBehaviourRange::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) {
    // OnUpdate asks for combat on every frame in which no attack timeline plays, so this return is
    // what spaces the shots.
    if (_hasCooldown) return;
    if (director) director->extrapolationMode = platform::DirectorWrapMode::None;
    EnemyBehaviourRegular::DoEnemyCombat(director, token);
    EnemyProjectile* projectile = TakeProjectile();
    const platform::Vector3 slot = _projectileSlot ? _projectileSlot.Get()->position() : GetPosition();
    // A pooled projectile is still switched off here, so it is moved before it can show up where
    // its last flight ended.
    projectile->ResetProjectile(slot.x, slot.y);
    for (auto& [entry, inFlight] : _projectileList) {
        if (entry.Get() == projectile) inFlight = true;
    }
    projectile->gameObject()->SetActive(true);
    // The callback holds an object reference instead of a raw pointer, because the flight can
    // outlast the enemy and must then find nothing to call.
    projectile->StartProjectileUpdate(_rangedEnemyData, GetCurrentPlayerPosition(),
                                      [self = platform::ObjectRef<EnemyBehaviourRange>(this)](bool stop) {
                                          if (auto* enemy = self.Get()) enemy->HandleMachineState(stop);
                                      });
    TaskExtensions::ForgetQuietly(StartAttackCooldown(_rangedEnemyData.projectileCooldown, std::move(token)), "EnemyBehaviourRange1");
}

// The last life's cooldown and fire hold ended with it, possibly before clearing their flags.
void EnemyBehaviourRange::ResetForReuse(ElementType elementType) {
    EnemyBehaviourRegular::ResetForReuse(elementType);
    _hasCooldown = false;
    _shouldStopMachineState = false;
}

platform::Task<> EnemyBehaviourRange::StartAttackCooldown(float waitingTime, platform::CancellationToken token) {
    _hasCooldown = true;
    co_await DelayGameplaySeconds(waitingTime, token);
    _hasCooldown = false;
}

void EnemyProjectile::Inject(EnemyBehaviourRange* owner, IGameplayFreezeService* gameplayFreezeService) {
    _enemyBehaviourRange = owner;
    _gameplayFreezeService = gameplayFreezeService;
}

EnemyBehaviourRange* EnemyProjectile::GetEnemyBehaviourRange() const { return _enemyBehaviourRange.Get(); }

// Runs once for each copy and starts the CleanUp loop, which watches the projectile across all its
// flights.
void EnemyProjectile::SetupProjectile() {
    _projectileCts.emplace();
    const int layer = platform::LayerMask::NameToLayer("EnemyProjectiles");
    if (layer >= 0) gameObject()->SetLayer(layer);
    TaskExtensions::ForgetQuietly(CleanUp(_projectileCts->Token()), "EnemyProjectile1");
}

// A projectile outlives its enemy while it flies; back in the pool with no enemy left, it goes.
platform::Task<> EnemyProjectile::CleanUp(platform::CancellationToken token) {
    while (!(_isThisProjectileInactive && !_enemyBehaviourRange)) co_await platform::NextFrame(token);
    if (_projectileCts) _projectileCts->Cancel();
    platform::Object::Destroy(gameObject());
}

// Clearing the inactive flag keeps CleanUp from destroying the shot if its enemy goes away during
// the flight. The depth stays as it was.
void EnemyProjectile::ResetProjectile(float x, float y) {
    _isThisProjectileInactive = false;
    _spawnPos = {x, y};
    auto* own = transform();
    own->SetPosition({x, y, own->position().z});
}

// Turns the object so that its right side points at the target. From (0, 0) to (3, 3) the
// direction is about (0.71, 0.71) and the rotation 45 degrees around z.
platform::Vector2 EnemyProjectile::SetProjectileDirection(platform::Vector2 spawn, platform::Vector2 target) {
    const platform::Vector2 direction = (target - spawn).normalized();
    const float degrees = platform::FloatMath::Atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    transform()->SetRotation(platform::Quaternion::Euler({0.0f, 0.0f, degrees}));
    return direction;
}

// Aims again from where the projectile is now, since the player may have moved during the fire
// timeline. Without an owner there is no player position to ask for, so the earlier angle stays.
void EnemyProjectile::UpdateDirectionToCurrentTarget() {
    auto* owner = _enemyBehaviourRange.Get();
    if (!owner) return;
    const platform::Vector3 here = transform()->position();
    SetProjectileDirection({here.x, here.y}, owner->GetCurrentPlayerPosition());
}

void EnemyProjectile::StartProjectileUpdate(const RangedEnemyData& data, platform::Vector2 target,
                                            std::function<void(bool)> isFireAnimationDone) {
    SetProjectileDirection(_spawnPos, target);
    TaskExtensions::ForgetQuietly(Fly(data, std::move(isFireAnimationDone), _projectileCts ? _projectileCts->Token()
                                                                          : platform::CancellationToken::None()),
                  "EnemyProjectile2");
}

// Takes the data by value, because the coroutine can run on after the caller's reference is gone.
platform::Task<> EnemyProjectile::Fly(RangedEnemyData data, std::function<void(bool)> isFireAnimationDone,
                                      platform::CancellationToken token) {
    // True means hold the enemy and false means release it, whatever the parameter's name
    // suggests: the value ends up in HandleMachineState.
    if (isFireAnimationDone) isFireAnimationDone(true);
    auto* owner = _enemyBehaviourRange.Get();
    auto* director = _playableDirector.Get();
    platform::ObjectRef<platform::TimelineAsset> fire;
    if (director && owner && _fireProjectileTimelines.TryGetValue(owner->GetElementType(), fire) && fire) {
        director->SetPlayableAsset(fire.Get());
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play();
        auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, token);
        co_await playing;
    }
    if (isFireAnimationDone) isFireAnimationDone(false);
    UpdateDirectionToCurrentTarget();
    // The enemy may have been destroyed while the fire timeline played, so the pointer is fetched
    // again.
    owner = _enemyBehaviourRange.Get();
    platform::ObjectRef<platform::TimelineAsset> traverse;
    if (director && owner && _traverseProjectileTimelines.TryGetValue(owner->GetElementType(), traverse) && traverse) {
        director->SetPlayableAsset(traverse.Get());
        director->Play();
    }
    float elapsed = 0.0f;
    while (elapsed <= data.projectileLifetime && !token.IsCancellationRequested()) {
        // Despawn called from elsewhere during the flight switches the object off; the loop then
        // ends here instead of despawning it a second time.
        if (!gameObject()->activeSelf()) {
            StopAnimation();
            co_return;
        }
        // The speed curve is read by share of the lifetime: 0.5 s into a lifetime of 2 s the share
        // is 0.25. A lifetime of zero gives 1 and avoids the division.
        const float share = data.projectileLifetime > 0.0f ? elapsed / data.projectileLifetime : 1.0f;
        const float v = data.projectileSpeed.Evaluate(std::clamp(share, 0.0f, 1.0f));
        const float dt = GetGameplayDeltaTime();
        auto* own = transform();
        // Movement and age use the same time step, so a step of zero holds both.
        own->SetPosition(own->position() + own->right() * (v * dt));
        elapsed += dt;
        co_await platform::NextFrame(token);
    }
    transform()->SetRotation(platform::Quaternion::identity());
    if (token.IsCancellationRequested()) StopAnimation();
    else Despawn();
}

void EnemyProjectile::StopAnimation() {
    if (auto* director = _playableDirector.Get()) director->Stop();
}

// The inactive flag is set even when the owner is gone, and that is what lets CleanUp destroy the
// projectile.
void EnemyProjectile::Despawn() {
    StopAnimation();
    gameObject()->SetActive(false);
    if (auto* owner = _enemyBehaviourRange.Get()) owner->ActivateProjectile(this);
    _isThisProjectileInactive = true;
}

float EnemyProjectile::GetGameplayDeltaTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime()
                                  : platform::Runtime::Current().deltaTime();
}

void EnemyProjectile::OnDestroy() {
    // Signals the flight and the CleanUp loop to end, since both work on the object being
    // destroyed.
    if (_projectileCts) _projectileCts->Cancel();
    StopAnimation();
}

void EnemyProjectile::DescribeFields(platform::Fields<EnemyProjectile>& fields) {
    fields.Add("_playableDirector", &EnemyProjectile::_playableDirector)
        .Add("_fireProjectileTimelines", &EnemyProjectile::_fireProjectileTimelines)
        .Add("_traverseProjectileTimelines", &EnemyProjectile::_traverseProjectileTimelines);
}

void EnemyBehaviourRange::DescribeFields(platform::Fields<EnemyBehaviourRange>& fields) {
    fields.Inherit<EnemyBehaviourRegular>()
        .Add("_projectileSlot", &EnemyBehaviourRange::_projectileSlot)
        .Add("_enemyProjectile", &EnemyBehaviourRange::_enemyProjectile);
}

PLATFORM_REGISTER_TYPE(EnemyProjectile)
PLATFORM_REGISTER_TYPE(EnemyBehaviourRange)

}  // namespace quorvex
