/*
 * Keeps the state of a melee weapon whose attack runs as cancellable tasks instead of finishing
 * inside one call. Inject supplies the data and services, ThrowHammer receives what a single
 * attack needs together with its token, and hits come back through handlers that are given the
 * enemy. Hammer, lightning and evolution lightning each have their own damage number, kept as a
 * field and read through a getter. The lightnings sit in one pool that belongs to the controller.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Weapons/HammerWeaponData.h"
#include "Data/Weapons/RangedMeleeData.h"
#include "Level/Weapons/GenericObjectCollider.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponProjectiles.h"

namespace quorvex {

// A forward declaration is enough for a shared_ptr member or parameter; code that calls these
// services has to include the full types.
class IPlayerStatsSystem;
class IRandomSource;

// The thrown hammer: flies straight at the nearest enemy, chains lightnings to the enemies near
// where it lands and flies back; at evolution each attack starts with a spin and its lightning.
class WeaponHammerController : public WeaponComponentMelee, public platform::ITriggerHandler {
public:
    using SlotGetter = std::function<platform::Transform*()>;

    WeaponHammerController() = default;
    // Written by hand because the unique_ptr member rules out an implicit copy. A field added to
    // the class therefore has to be considered here too.
    WeaponHammerController(const WeaponHammerController& other);

    platform::ObjectRef<LightningController> _lightningProjectileToSpawn;
    platform::ObjectRef<GenericObjectCollider> _evoLightning;
    platform::ObjectRef<platform::PolygonCollider2D> _evoLightningCollider;
    platform::ObjectRef<platform::Transform> _hammerPivot;
    platform::ObjectRef<platform::TrailRenderer> _lightningTrail;
    platform::ObjectRef<platform::Material> _evoLightningMaterial;

    // The slot arrives as a function, not as a transform, so it can be asked for at the moment it
    // is needed.
    void Inject(std::shared_ptr<const HammerWeaponData> hammerData, SlotGetter getMeleeSlotTransform,
                std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                platform::ObjectRef<WeaponSystemConfiguration> weaponConfig, std::shared_ptr<IRandomSource> random);
    void Initialize();
    void UpdateWeaponDamageAndCritic();

    // Data, refs and token are taken by value: a task can suspend and go on after the caller's own
    // variables are gone, where a reference would dangle.
    platform::Task<> ThrowHammer(std::shared_ptr<const RangedMeleeData> rangedMeleeData,
                                 platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                 platform::ObjectRef<platform::Transform> lightningParent, bool isEvo,
                                 platform::CancellationToken token);

    void OnTriggerEnter(platform::Collider2D* other) override;
    // The enemy handlers share the signature that InstantiateIntoPool expects for its onHit member
    // pointer; a changed parameter list would no longer fit it.
    void OnHammerHitEnemy(EnemyBehaviourBase* enemy);
    void OnLightningHitEnemy(EnemyBehaviourBase* enemy);
    void OnEvoLightningHitEnemy(EnemyBehaviourBase* enemy);

    float GetHammerDamage() const { return _hammerDamage; }
    float GetLightningDamage() const { return _lightningDamage; }
    float GetEvoLightningDamage() const { return _evoLightningDamage; }
    bool IsEvoActive() const { return _isEvoActive; }
    // Hands out the live pool, not a copy. Adding a lightning can invalidate iterators into it,
    // and an entry's Get() may give null, which FindIdleInPool also checks for.
    const std::vector<platform::ObjectRef<LightningController>>& GetLightningPool() const {
        return _activeLightningProjectiles;
    }

    static void DescribeFields(platform::Fields<WeaponHammerController>& fields);

protected:
    void OnDestroy() override;
    void OnWeaponLevelChanged() override;

private:
    // Static with a shared self, so the task's own frame keeps the controller's memory alive
    // across each suspension.
    static platform::Task<> DoEvolution(std::shared_ptr<WeaponHammerController> self, platform::CancellationToken token);
    static platform::Task<> ReturnHammer(std::shared_ptr<WeaponHammerController> self,
                                         std::shared_ptr<const RangedMeleeData> data, platform::CancellationToken token);
    static platform::Task<> ReattachHammer(std::shared_ptr<WeaponHammerController> self,
                                           platform::CancellationToken token);
    void UpdateEvoLightning();
    void UpdateLightningsMaterial();
    void SpreadLightnings(platform::Transform* lightningParent, platform::CancellationToken token);
    LightningController* InstantiateOrReuseLightning(platform::Transform* parent);
    void DoDamageOverTime(EnemyBehaviourBase* enemy, float damage);
    const HammerWeaponDataByLevel& LevelData() const;

    std::shared_ptr<const HammerWeaponData> _hammerData;
    SlotGetter _getMeleeSlotTransform;
    std::vector<platform::ObjectRef<LightningController>> _activeLightningProjectiles;
    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
    platform::ObjectRef<WeaponSystemConfiguration> _weaponConfig;
    std::shared_ptr<IRandomSource> _random;
    // The damage numbers and the critical chance are zero until they are first worked out, so a
    // getter read before that gives 0.
    float _hammerDamage = 0;
    float _hammerCriticChance = 0;
    float _lightningDamage = 0;
    float _evoLightningDamage = 0;
    bool _isEvoActive = false;
    std::unique_ptr<platform::CancellationTokenSource> _throwCts;
    platform::Subscription _evoSubscription;
};

}  // namespace quorvex
