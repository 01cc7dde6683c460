/*
 * Declares the two halves of ranged combat, which refer to each other. The enemy keeps a growing
 * list of projectiles, and each projectile refers back to its enemy to read the player's position
 * and the element type and to report its return. A new copy is injected and set up once; for each
 * shot it is then reset, switched on and started.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"

#include "Data/Enemies/RangedEnemyData.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

namespace quorvex {

// Declared ahead because the projectile refers to the enemy and the enemy's pool refers to the
// projectile.
class EnemyBehaviourRange;

// A ranged enemy's shot: plays its fire timeline while the enemy holds still, then flies along
// its facing for its lifetime and returns to its enemy's pool.
class EnemyProjectile : public platform::Component {
public:
    using Timelines = platform::SerializableDictionary<ElementType, platform::ObjectRef<platform::TimelineAsset>>;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    // Both tables are looked up by the owner's element type; an element without an entry skips
    // that timeline and the shot still flies.
    Timelines _fireProjectileTimelines;
    Timelines _traverseProjectileTimelines;

    void Inject(EnemyBehaviourRange* owner, IGameplayFreezeService* gameplayFreezeService);
    void SetupProjectile();
    void ResetProjectile(float x, float y);
    void StartProjectileUpdate(const RangedEnemyData& data, platform::Vector2 target,
                               std::function<void(bool)> isFireAnimationDone);
    // Returns the unit direction, but the flight relies on the turn it gives the object.
    platform::Vector2 SetProjectileDirection(platform::Vector2 spawn, platform::Vector2 target);
    void UpdateDirectionToCurrentTarget();
    void Despawn();
    float GetGameplayDeltaTime() const;
    EnemyBehaviourRange* GetEnemyBehaviourRange() const;
    // False on a new copy, then true from Despawn until the next ResetProjectile.
    bool IsInactive() const { return _isThisProjectileInactive; }

    static void DescribeFields(platform::Fields<EnemyProjectile>& fields);

protected:
    void OnDestroy() override;

private:
    platform::Task<> CleanUp(platform::CancellationToken token);
    platform::Task<> Fly(RangedEnemyData data, std::function<void(bool)> isFireAnimationDone,
                         platform::CancellationToken token);
    void StopAnimation();

    platform::ObjectRef<EnemyBehaviourRange> _enemyBehaviourRange;
    platform::Vector2 _spawnPos;
    // One source serves the copy's whole life and is not renewed between shots, so cancelling it
    // ends both the flight and CleanUp for good.
    std::optional<platform::CancellationTokenSource> _projectileCts;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
    bool _isThisProjectileInactive = false;
};

// Walks like every regular enemy; inside its rectangle it fires one projectile per cooldown.
class EnemyBehaviourRange : public EnemyBehaviourRegular {
public:
    // Optional: without a slot, shots start at the enemy's own position.
    platform::ObjectRef<platform::Transform> _projectileSlot;
    // The template for new copies; TakeProjectile throws if it has to clone and this is not set.
    platform::ObjectRef<EnemyProjectile> _enemyProjectile;

    void Inject(platform::Transform* projectilesRoot, RangedEnemyData rangedEnemyData);
    // This overload alone would hide the base's Initialize functions; the using line below keeps
    // them callable.
    void Initialize();
    using EnemyBehaviourBase::Initialize;
    void DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) override;
    void ResetForReuse(ElementType elementType) override;
    platform::Task<> StartAttackCooldown(float waitingTime, platform::CancellationToken token);
    void HandleMachineState(bool shouldStopMachineState) { _shouldStopMachineState = shouldStopMachineState; }
    void ActivateProjectile(EnemyProjectile* projectile);
    platform::Vector2 GetCurrentPlayerPosition() const { return {_currentPlayerPosition.x, _currentPlayerPosition.y}; }
    IGameplayFreezeService* GetGameplayFreezeService() const { return _gameplayFreezeService; }
    bool HasCooldown() const { return _hasCooldown; }
    // The pool in the order the projectiles were made; true = in flight.
    const std::vector<std::pair<platform::ObjectRef<EnemyProjectile>, bool>>& GetProjectiles() const {
        return _projectileList;
    }

    static void DescribeFields(platform::Fields<EnemyBehaviourRange>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    EnemyProjectile* TakeProjectile();

    platform::ObjectRef<platform::Transform> _projectilesRoot;
    std::vector<std::pair<platform::ObjectRef<EnemyProjectile>, bool>> _projectileList;
    RangedEnemyData _rangedEnemyData;
    // Raised and lowered by the projectile's fire callback; ResetForReuse lowers it too.
    bool _shouldStopMachineState = false;
    bool _hasCooldown = false;
};

}  // namespace quorvex
