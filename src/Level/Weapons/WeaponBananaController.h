/*
 * Declares the thrown banana weapon and the peel it leaves behind. The weapon owns the flight, the
 * damage and a pool of peels, while each peel handles its own trigger contacts and its own timed
 * fade. The two meet in SpawnBananaPeel, which passes slowdown data and sound on to the peel and
 * activates it. After that the weapon only looks at whether the peel is active.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ContactHandlers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/SlowdownData.h"
#include "Data/Weapons/BananaWeaponData.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"

namespace quorvex {

class IPlayerStatsSystem;
class IRandomSource;

// A banana peel on the map: slows the enemies that step on it, then fades out.
class BananaPeelController : public platform::Component, public platform::ITriggerHandler {
public:
    BananaPeelController() = default;
    // Written out because the unique_ptr member rules out a default copy.
    BananaPeelController(const BananaPeelController& other);

    platform::ObjectRef<platform::ParticleSystem> _splashParticle;
    platform::ObjectRef<platform::SpriteRenderer> _bananaSpriteRenderer;

    // Gives the values that stay the same for the peel's whole existence; those that belong to a
    // single use go to Activate.
    void Inject(float slownessPercentage, SlowdownData slowdownData, PlaySoundFunction playSound);
    void Activate(platform::Vector3 worldPosition, platform::Transform* parent, float opacityDuration,
                  platform::AnimationCurve opacityCurve, float peelDuration);

    void OnTriggerEnter(platform::Collider2D* other) override;
    void OnTriggerExit(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<BananaPeelController>& fields);

protected:
    void OnDestroy() override;

private:
    // Static and given an owning pointer, so the wait and fade can outlast other references to the
    // peel. The curve is passed by value because the coroutine reads it over many frames.
    static platform::Task<> DoDespawn(std::shared_ptr<BananaPeelController> self, float opacityDuration,
                                      platform::AnimationCurve opacityCurve, float peelDuration,
                                      platform::CancellationToken token);

    float _slownessPercentage = 0;
    SlowdownData _slowdownData;
    PlaySoundFunction _playSound;
    // Replaced on each activation, so one token covers exactly one use of the peel. Null until the
    // first Activate, which the trigger handlers check.
    std::unique_ptr<platform::CancellationTokenSource> _cts;
};

// The tutorial's starter weapon: thrown at the nearest enemy, it drops a peel and comes back.
class WeaponBananaController : public WeaponComponentBase {
public:
    using SlotGetter = std::function<platform::Transform*()>;

    WeaponBananaController() = default;
    WeaponBananaController(const WeaponBananaController& other);

    platform::ObjectRef<BananaPeelController> _bananaPeelPrefab;

    void Inject(std::shared_ptr<const BananaWeaponData> bananaData, SlotGetter getRangeWeaponSlot,
                platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                platform::ObjectRef<platform::Transform> playerBulletRoot,
                std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration, PlaySoundFunction playSound,
                std::shared_ptr<IRandomSource> random);
    // Ends when the banana is back in the hand, or at once without a target.
    platform::Task<> ThrowBanana(platform::CancellationToken token);

    void UpdateWeaponDamageAndCritic();
    // Public and independent of a throw, but it needs the injected data and a peel prefab.
    void SpawnBananaPeel(platform::Vector3 worldPosition);
    // Ignores a null or destroyed enemy. It takes its token from _cts, so the first-frame set-up
    // must have run.
    void DealDamageToEnemy(EnemyBehaviourBase* enemy);

    // Contains both active and inactive peels, so its size is the number created, not the number
    // on the map.
    const std::vector<platform::ObjectRef<BananaPeelController>>& GetPeelPool() const { return _bananaPeelControllers; }

    static void DescribeFields(platform::Fields<WeaponBananaController>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void EnsureFirstFrame();

    std::shared_ptr<const BananaWeaponData> _bananaData;
    // A callback rather than a stored transform, so the slot is resolved at the end of each throw.
    // If it is empty, the banana ends up without a parent.
    SlotGetter _getMeleeWeaponSlot;
    platform::ObjectRef<platform::Transform> _detachedWeaponRoot;
    platform::ObjectRef<platform::Transform> _playerBulletRoot;
    std::vector<platform::ObjectRef<BananaPeelController>> _bananaPeelControllers;
    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
    platform::ObjectRef<WeaponSystemConfiguration> _weaponConfig;
    // Empty until the first lookup, and damage is skipped while it stays empty.
    std::optional<RangedWeaponParameters> _rangedWeaponParameters;
    PlaySoundFunction _playSound;
    std::shared_ptr<IRandomSource> _random;
    // Also tells EnsureFirstFrame whether the set-up has been done, so creating it elsewhere would
    // skip the parameter lookup.
    std::unique_ptr<platform::CancellationTokenSource> _cts;
};

}  // namespace quorvex
