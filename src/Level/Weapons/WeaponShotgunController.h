/*
 * Declares the shotgun weapon and its pellet, which work together through callbacks: the pellet
 * knows only two std::function members, and the weapon fills them when it first creates the
 * pellet. The weapon keeps the explosion pool and the token source that outlast a single shot.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Level/Weapons/BulletComponentBase.h"
#include "Level/Weapons/WeaponComponentRange.h"
#include "Level/Weapons/WeaponProjectiles.h"

namespace quorvex {

struct PushBackData;

// A shotgun pellet that, at evolution, sets off an explosion where it hits an enemy.
class BulletShotgunController : public BulletComponentBase {
public:
    using ExplosionSource = std::function<ShotgunExplosionController*(platform::Transform* bulletRoot)>;
    using ExplodeAndPushback =
        std::function<void(platform::CancellationToken token, platform::Vector3 pushOrigin, EnemyBehaviourBase* enemyHit)>;

    // This overload would hide the base class's Inject; the using declaration after it keeps both
    // callable.
    void Inject(ExplosionSource instantiatedOrReuseExplosion, ExplodeAndPushback doExplodeAndPushback);
    using BulletComponentBase::Inject;

    static void DescribeFields(platform::Fields<BulletShotgunController>& fields);

protected:
    void OnBulletEvolution(platform::GameObject* enemy, GearRarityType rarity, PresentationWeaponLevel level,
                           platform::Transform* bulletRoot, platform::CancellationToken token) override;

private:
    // Empty until Inject is called, and tested before use.
    ExplosionSource _instantiatedOrReuseExplosion;
    ExplodeAndPushback _doExplodeAndPushback;
};

// Owns what pellets share: the pool of explosions, their prefab and the cancellation of burns.
class WeaponShotgunController : public WeaponComponentRange {
public:
    WeaponShotgunController() = default;
    WeaponShotgunController(const WeaponShotgunController& other);

    // Template for new pool entries, and the one field this class adds to its described fields.
    platform::ObjectRef<ShotgunExplosionController> _evoExplosionPrefab;

    void Shoot(const RangedWeaponData& rangedWeaponData, platform::ObjectRef<platform::Transform> bulletRoot,
               platform::ObjectRef<platform::Camera> camera, BulletHitPublisher bulletHitPublisher,
               float shootingDuration, bool isArmInDeadZone, platform::CancellationToken token) override;

    ShotgunExplosionController* InstantiatedOrReuseExplosion(platform::Transform* bulletRoot);
    // Hit callback of the pooled explosions; starts a burn and ignores a null enemy.
    void OnFireHitEnemy(EnemyBehaviourBase* enemy);
    // The origin is both the centre of the enemy search and the point enemies are pushed from. A
    // null enemyHit is allowed.
    void DoPushBackAndExplosionDamage(platform::CancellationToken token, platform::Vector3 pushOrigin,
                                      EnemyBehaviourBase* enemyHit);

    static void DescribeFields(platform::Fields<WeaponShotgunController>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Does nothing for a null or destroyed enemy, so callers need not check first.
    void DoEnemyDamageAndPushback(EnemyBehaviourBase* enemy, const PushBackData& pushBackData,
                                  platform::Vector3 pushOrigin, int32_t explosionDamage,
                                  platform::CancellationToken token);
    float Special(SpecialWeaponParameters parameter) const;

    // Object references, not owning pointers; cleared in OnCreate and left out of copies.
    std::vector<platform::ObjectRef<ShotgunExplosionController>> _instantiatedEvoExplosions;
    // Null until OnCreate. It also rules out an implicit copy, hence the explicit copy
    // constructor.
    std::unique_ptr<platform::CancellationTokenSource> _cancellationCts;
};

}  // namespace quorvex
