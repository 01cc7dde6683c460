/*
 * Declares the controller that carries one axe through an awaitable throw. ThrowAxe is the public
 * task, while the private ReturnAxe and ReattachAxe are static tasks that take the controller as a
 * shared pointer. Dependencies arrive through Inject, and the damage figures sit in plain float
 * fields that the getters read back. Mini slashes are kept in one list of references, which is
 * also what GetMiniSlashPool exposes.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Weapons/AxeWeaponData.h"
#include "Data/Weapons/RangedMeleeData.h"
#include "Level/Weapons/GenericObjectCollider.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponProjectiles.h"

namespace quorvex {

class IPlayerStatsSystem;
class IRandomSource;

// The thrown axe: flies to the nearest enemy on a curve, slashes what it touches and flies back;
// at evolution it sends a fan of mini slashes, one per frame, at the start of each throw.
class WeaponAxeController : public WeaponComponentMelee {
public:
    using SlotGetter = std::function<platform::Transform*()>;

    WeaponAxeController() = default;
    // Has to be written by hand: the unique_ptr in _throwCts cannot be copied, so the class would
    // otherwise have no usable copy constructor.
    WeaponAxeController(const WeaponAxeController& other);

    platform::ObjectRef<platform::GameObject> _slashGameObject;
    platform::ObjectRef<MiniSlashController> _miniSlash;
    platform::ObjectRef<platform::SpriteRenderer> _slashRenderer;
    platform::ObjectRef<GenericObjectCollider> _slashCollider;

    void Inject(std::shared_ptr<const AxeWeaponData> axeData, SlotGetter getMeleeSlotTransform,
                platform::ObjectRef<WeaponSystemConfiguration> weaponConfig,
                std::shared_ptr<IPlayerStatsSystem> playerStatsSystem, std::shared_ptr<IRandomSource> random);
    void Initialize();
    void UpdateWeaponDamageAndCritic();

    // Every parameter is taken by value, so the coroutine frame owns its copies and the caller's
    // variables may go out of scope during a flight. Scene objects come as ObjectRef instead of
    // raw pointers because they can be destroyed while the task is suspended.
    platform::Task<> ThrowAxe(std::shared_ptr<const RangedMeleeData> weaponData,
                              platform::ObjectRef<platform::Transform> detachedWeaponRoot, float maxAimDistance,
                              bool isEvolution, platform::ObjectRef<platform::Transform> slashParent,
                              platform::CancellationToken token);

    // The z-angle in degrees of mini slash number `countSlashesReleased` of a fan of N.
    static float CalculateMiniSlashAngle(platform::Vector2 direction, int32_t maximumNumberOfSlashes,
                                         float angleSpreadMiniSlashesThreshold, int32_t countSlashesReleased);
    // The fan slot of mini slash number c of N.
    static int32_t MiniSlashSlot(int32_t n, int32_t c);

    void OnSlashHitEnemy(EnemyBehaviourBase* enemy);
    void OnMiniSlashHitEnemy(EnemyBehaviourBase* enemy);

    // These getters return stored values and calculate nothing, so they read 0 until the fields
    // are first set.
    float GetSlashDamage() const { return _slashDamage; }
    float GetSlashCritic() const { return _slashCritic; }
    float GetMiniSlashDamage() const { return _miniSlashDamage; }
    // Hands out the live list, not a snapshot. Adding a mini slash can reallocate the vector, so
    // don't keep iterators across a throw.
    const std::vector<platform::ObjectRef<MiniSlashController>>& GetMiniSlashPool() const { return _slashCollidersList; }

    static void DescribeFields(platform::Fields<WeaponAxeController>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnWeaponLevelChanged() override;

private:
    // Static with an owning `self`, so the controller's memory stays valid across every
    // suspension, even if the other owners let go meanwhile.
    static platform::Task<> ReturnAxe(std::shared_ptr<WeaponAxeController> self,
                                      std::shared_ptr<const RangedMeleeData> weaponData, float maxAimDistance,
                                      platform::CancellationToken token);
    static platform::Task<> ReattachAxe(std::shared_ptr<WeaponAxeController> self, platform::CancellationToken token);
    void ThrowMiniSlashes(float zAngle, platform::Transform* slashParent, platform::CancellationToken token);
    MiniSlashController* InstantiateOrReuseMiniSlash(platform::Transform* slashParent);
    void SetSlashAlpha(float alpha);

    std::shared_ptr<const AxeWeaponData> _axeData;
    SlotGetter _getMeleeSlotTransform;
    // References do not own the mini slashes; an entry can outlive its object, so check it before
    // use.
    std::vector<platform::ObjectRef<MiniSlashController>> _slashCollidersList;
    platform::ObjectRef<WeaponSystemConfiguration> _weaponConfig;
    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
    std::shared_ptr<IRandomSource> _random;
    float _slashDamage = 0;
    float _slashCritic = 0;
    float _miniSlashDamage = 0;
    std::unique_ptr<platform::CancellationTokenSource> _throwCts;
    platform::Subscription _slashSubscription;
};

}  // namespace quorvex
