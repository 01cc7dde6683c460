/*
 * Combat runs from entry points that take weapon components and weapon data, while hits are turned
 * into enemy damage by separate methods. Long-lived services arrive through the constructor,
 * whereas the joystick, player view, level state, sweep component and targeting come later through
 * Inject, so the members for those start out empty. The set of enemies in melee range, the current
 * weapon, and the pause and dead-zone flags are state shared between calls. Callers pass a
 * cancellation token to each weapon operation, and the object also owns a token source of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Data/Level/LevelState.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Combat.h"
#include "Messages/Level/Gameplay.h"

namespace quorvex {

// Forward declarations are enough here because these types appear only inside shared pointers and
// object references; code that calls into them needs their full headers.
class GearPresentationConfiguration;
class IPlayerCameraSystem;
class IPlayerStatsSystem;
class IQuorvexSceneSystem;
class IRandomSource;
class SlowDownConfiguration;

// Turns the one equipped weapon into attacks and every bullet or melee hit into enemy damage.
class PlayerCombatSystem : public IPlayerCombatSystem,
                           public platform::IDisposable,
                           public std::enable_shared_from_this<PlayerCombatSystem> {
public:
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    // Services are held by shared pointer, which keeps them alive, while configurations are scene
    // object references. The bundle holds both ends of the BulletHitMessage channel, so this class
    // can publish a hit as well as receive one.
    struct Dependencies {
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<platform::IPublisher<BulletHitMessage>> bulletHitPublisher;
        std::shared_ptr<platform::ISubscriber<BulletHitMessage>> bulletHitSubscriber;
        std::shared_ptr<IPlayerCameraSystem> cameraSystem;
        std::shared_ptr<IPlayerStatsSystem> statsSystem;
        std::shared_ptr<platform::ISubscriber<GamePausedMessage>> pausedSubscriber;
        std::shared_ptr<platform::ISubscriber<GameResumedMessage>> resumedSubscriber;
        std::shared_ptr<PlaySoundHandler> playSound;
        platform::ObjectRef<GearPresentationConfiguration> gearPresentationConfiguration;
        platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration;
        platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration;
        std::shared_ptr<IRandomSource> random;
    };

    explicit PlayerCombatSystem(Dependencies dependencies);
    ~PlayerCombatSystem() override;

    // The targeting comes in as a plain reference and no member owns it; the query callbacks
    // stored below cannot extend its life, so the caller must keep it alive for as long as weapons
    // may query it.
    void Inject(std::shared_ptr<IJoystick> joystick, platform::ObjectRef<PlayerView> playerView,
                std::shared_ptr<LevelState> levelState, platform::ObjectRef<PlayerSweepComponent> playerSweepComponent,
                PlayerTargeting& targeting, const std::string& weaponName) override;
    platform::ObjectRef<WeaponComponentBase> InstantiateAndSetupWeapon(
        platform::ObjectRef<platform::GameObject> weaponPrefab, GearRarityType rarity,
        platform::ObjectRef<platform::Sprite> weaponSprite, std::shared_ptr<const BaseWeaponData> weaponData,
        platform::CancellationToken cancellationToken) override;
    // The task takes its arguments by value, so work that continues after the call returns does
    // not depend on the caller's local variables.
    platform::Task<> StartMeleeCombat(platform::ObjectRef<WeaponComponentMelee> weapon,
                                      std::shared_ptr<const MeleeWeaponData> weaponData, float attackingSpeed,
                                      platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                      platform::ObjectRef<platform::Transform> playerBulletRoot,
                                      platform::CancellationToken cancellationToken) override;
    platform::Task<> StartSweepAnimation(platform::ObjectRef<WeaponComponentMelee> weapon,
                                         std::shared_ptr<const RegularMeleeData> weaponData,
                                         platform::CancellationToken cancellationToken) override;
    // Unlike the melee call this returns no task, so there is nothing to await and the token is
    // the caller's means of stopping it. The name is a reference, so anything that needs it after
    // the call must copy it.
    void StartRangedCombat(platform::ObjectRef<WeaponComponentRange> weapon, float attackingSpeed,
                           std::shared_ptr<const RangedWeaponData> weaponData,
                           platform::ObjectRef<platform::Transform> bulletRoot, const std::string& weaponName,
                           platform::CancellationToken cancellationToken) override;
    platform::Task<> DoArmAnimation(platform::ObjectRef<WeaponComponentBase> weapon, float attackingSpeed,
                                    std::shared_ptr<const BaseWeaponData> weaponData,
                                    platform::CancellationToken cancellationToken) override;
    void UpdateArmRotation(platform::Vector3 targetPosition, float armAngleAdjustment) override;
    // A running manual-aim task shares ownership of this object, so releasing the owner's pointer
    // need not run the destructor; this gives the owner an explicit point at which to end things.
    void Dispose() override;

    // The presentation level a set-up starts at, from the run's saved power-ups.
    static PresentationWeaponLevel ChoosePresentationLevel(const LevelState* levelState, bool isTutorialWeapon);
    // (arm angle, in the dead zone) for a target at `angle` degrees (0 straight up, -90 right).
    static std::pair<float, bool> ArmAngleForTarget(float angle, float adjustment, bool isPlayerTurnedToLeft);

    // True when the hit killed the enemy.
    bool DoEnemyHit(platform::GameObject* node);
    // The raw pointer is borrowed for the call and passes no ownership.
    void DamageAndKnockBackEnemy(WeaponComponentMelee* weapon);
    // Returns the pair in the same order as ArmAngleForTarget. Being const, it cannot update the
    // stored dead-zone flag, so a caller that wants the flag kept has to store it.
    std::pair<float, bool> IsArmDisplaced(platform::Vector3 target, float adjustment) const;
    float GetBasePlayerDamage() const;
    void PlaySound(const std::string& id, platform::CancellationToken token) const;
    void OnEnemyEnterMeleeRange(platform::Transform* node);
    void OnEnemyExitMeleeRange(platform::Transform* node);

    // This is the live list, not a copy. Adding or removing an entry during a loop over it
    // invalidates the iterators, so copy it first if the loop body can change who is in range.
    const std::vector<platform::ObjectRef<platform::Transform>>& GetEnemiesInMeleeRange() const {
        return _listOfEnemyInMeleeRange;
    }
    // Can be null, since the current weapon reference starts empty.
    WeaponComponentBase* GetCurrentWeapon() const;
    bool IsArmInDeadZone() const { return _isArmInDeadZone; }
    bool IsPaused() const { return _isPaused; }

private:
    // Static with an owning pointer, so the object stays alive until the task finishes. The object
    // must therefore be managed by a shared pointer; shared_from_this throws without one, and also
    // inside the constructor.
    static platform::Task<> DoManualAim(std::shared_ptr<PlayerCombatSystem> self,
                                        platform::ObjectRef<WeaponComponentBase> weapon,
                                        platform::CancellationToken token);
    platform::CancellationToken SystemToken() const { return _systemCts.Token(); }

    Dependencies _d;
    platform::CancellationTokenSource _systemCts;
    // Entries are object references, which can become null once the enemy is gone, so check each
    // before use.
    std::vector<platform::ObjectRef<platform::Transform>> _listOfEnemyInMeleeRange;
    platform::ObjectRef<WeaponComponentBase> _currentWeapon;
    std::string _weaponName;
    bool _isPaused = false;
    bool _isArmInDeadZone = false;
    std::shared_ptr<IJoystick> _joystick;
    platform::ObjectRef<PlayerView> _playerView;
    std::shared_ptr<LevelState> _levelState;
    platform::ObjectRef<PlayerSweepComponent> _playerSweepComponent;
    // The targeting's queries, as the weapons take them.
    FindTheNearestEnemyCallback _getTheNearestEnemy;
    FindTheNearestEnemiesCallback _getNearestEnemies;
    FindTheNearestEnemiesWithinDistanceCallback _getNearestEnemiesWithinDistance;
    // Keep the subscriptions last. Members are destroyed in reverse order of declaration, so these
    // go before the list, weapon and dependencies above them.
    std::vector<platform::Subscription> _subscriptions;
    // Held apart from the vector so that the enter and exit pair can be replaced without touching
    // the other subscriptions.
    platform::Subscription _enterSubscription;
    platform::Subscription _exitSubscription;
};

}  // namespace quorvex
