/*
 * Declares the single entry point through which the level drives its player. Callers use Inject,
 * then Initialize, then UpdatePlayerMovement on each frame; most other overrides pass straight
 * through to the weapon or the vitality. The system and its parts do not copy state to each other
 * but meet in one PlayerRun, which holds the player object, its view, the HUD, the joystick and
 * the level state. The system shares ownership of the parts and reaches them through references
 * bound once at construction.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Constants/AudioNames.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/PickupItemsConfiguration.h"
#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Run/Player/PlayerBuffs.h"
#include "Level/Run/Player/PlayerRun.h"
#include "Level/Run/Player/PlayerVitality.h"
#include "Level/Scene/PlayerController.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "Level/Weapons/PlayerTargeting.h"
#include "Level/Weapons/PlayerWeaponSetup.h"
#include "Level/Weapons/WeaponQueries.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Messages/App/CameraShake.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Enemies.h"
#include "Messages/Level/Powerups.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/UI/ParentOverrider.h"

namespace quorvex {

// The player character of one level: creates the player object, wires its companion systems and
// moves it with the joystick. Its parts, which the level scope builds and hands it: the enemy
// queries (PlayerTargeting), the weapon and its attack loop (PlayerWeaponSetup, beside the combat
// system), health, hits, death and revive (PlayerVitality), and the pickups' timed effects
// (PlayerBuffs).
class PlayerSystem final : public IPlayerSystem, public platform::IDisposable {
public:
    // Given to the created object as its name, replacing whatever name the instantiated copy has.
    static constexpr const char* PLAYER_PREFAB_NAME = "Player";

    // What the system itself drives at the level's start and on every frame.
    struct Dependencies {
        // The template that Initialize copies; it throws when this is empty or has no PlayerView.
        platform::ObjectRef<platform::GameObject> playerPrefab;
        // Supplies the root node under which the player is created, and is told of the new view.
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<IPlayerCombatSystem> playerCombatSystem;
        std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
        std::shared_ptr<IPlayerCameraSystem> playerCameraSystem;
        std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
        // Used twice: it is passed on to the powerup system, and its own Initialize returns the
        // root that is hidden while the player is dead.
        std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem;
        // Also handed to the player controller, so movement and health work with the same stats
        // object.
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<IPickupDropChestSystem> pickupDropChestSystem;
    };
    // Its parts, each built by the level scope from its own dependencies, in this order: the weapon
    // aims with the targeting, the vitality hides and shows the weapon, the buffs reach the
    // vitality, and all of them share the run. None may be missing.
    struct Parts {
        // The state shared by all parts. Its cancellation source becomes the system's own, so
        // Dispose cancels it for everyone who holds its token.
        std::shared_ptr<PlayerRun> run;
        std::shared_ptr<PlayerTargeting> targeting;
        std::shared_ptr<PlayerWeaponSetup> weapon;
        std::shared_ptr<PlayerVitality> vitality;
        std::shared_ptr<PlayerBuffs> buffs;
    };

    PlayerSystem(Dependencies dependencies, Parts parts);
    ~PlayerSystem() override;
    // Copying is ruled out because the controller handlers capture this and the reference members
    // point into one set of parts. Declaring these also means there is no implicit move.
    PlayerSystem(const PlayerSystem&) = delete;
    PlayerSystem& operator=(const PlayerSystem&) = delete;

    void Inject(std::shared_ptr<IJoystick> joystick, std::shared_ptr<LevelState> levelState,
                const std::string& weaponName, std::shared_ptr<IQuorvexHudScreen> hudScreen) override;
    // Call once after Inject. Throws NullReferenceException when the player template cannot be
    // used. The context decides whether health is set up as for a new game.
    void Initialize(const std::string& levelContext) override;
    platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                       platform::ObjectRef<platform::GameObject> weaponPrefab,
                                       platform::ObjectRef<platform::Sprite> weaponSprite, const std::string& weaponName,
                                       const std::string& weaponRarity,
                                       platform::CancellationToken cancellationToken) override;
    // Returns the player created in the level, not the template from Dependencies; the reference
    // is empty before Initialize.
    platform::ObjectRef<platform::GameObject> GetPlayerPrefab() override { return _run.player; }
    void UpdatePlayerMovement() override;
    void StopPlayerCombat() override { _weapon.StopPlayerCombat(); }
    void OnPause() override { _weapon.OnPause(); }
    void OnResume() override { _weapon.OnResume(); }
    // A separate flag from the player's death: zero health does not set it, while RevivePlayer
    // clears it.
    bool IsGameLost() override { return _vitality.IsGameLost(); }
    void SetGameLost(bool value) override { _vitality.SetGameLost(value); }
    // True as soon as health is at or below zero, which is before the death animation has played.
    bool IsPlayerDeadLogically() override { return _vitality.IsPlayerDeadLogically(); }
    // Reading uses the answer up: after one true it returns false until another death animation
    // ends, so only one caller should poll it.
    bool DidPlayerDeathAnimationFinish() override { return _vitality.DidPlayerDeathAnimationFinish(); }
    float GetMaxHealth() override { return _vitality.GetMaxHealth(); }
    // Returns a fraction, unlike RevivePlayer below, which takes percents. With 50 of 200 health
    // this gives 0.25, while RevivePlayer(25) brings back 50.
    float GetCurrentHealthPercentage() override { return _vitality.GetCurrentHealthPercentage(); }
    void RevivePlayer(float healthPercentage) override { _vitality.RevivePlayer(healthPercentage); }
    void KillPlayer() override { _vitality.KillPlayer(); }
    void SetWeaponState(bool state) override { _weapon.SetWeaponState(state); }
    void EnableFtueInvincibility(bool enable) override { _vitality.EnableFtueInvincibility(enable); }
    void ToggleInvincibility() override { _vitality.ToggleInvincibility(); }
    // In percents, and it replaces a slowdown already in force, including that of a slime puddle.
    void ApplySpeedSlowdown(float percentage) override { _vitality.ApplySpeedSlowdown(percentage); }
    void RemoveSpeedSlowdown() override { _vitality.RemoveSpeedSlowdown(); }

    // These four hand out references to the parts themselves, so they must not be kept beyond the
    // lifetime of the parts.
    PlayerTargeting& targeting() { return _targeting; }
    PlayerWeaponSetup& weapon() { return _weapon; }
    PlayerVitality& vitality() { return _vitality; }
    PlayerBuffs& buffs() { return _buffs; }

    // Can be null, so callers have to check it.
    platform::Transform* GetPlayerTransform() const;
    platform::ObjectRef<PlayerController> GetPlayerController() const { return _run.playerController; }

    void DoJoystickMovement(platform::Vector2 direction);
    // Moves the player only; the animation and the dust follow the joystick in
    // UpdatePlayerMovement and are not touched here.
    void DoKeyboardMovement(PlayerDirection direction);
    void HandleWalkingDustParticle();
    // Sends a value to the animator only when it differs from the last one requested.
    void TrySetAnimatorSpeedParam(PlayerAnimation animation);
    void OnPlayerUpdateMovement(PlayerDirection direction, platform::Vector2 position, bool isTurnedLeft);

    // May be called more than once; the destructor calls it too.
    void Dispose() override;

private:
    void InstantiatePlayer();

    Dependencies _deps;
    // Held, so that the parts outlive the system's own end (its disposal reaches them).
    Parts _parts;
    // The same source as in the run, not a second one.
    std::shared_ptr<platform::CancellationTokenSource> _systemCts;
    // The references below point into _parts and are initialized from it, so they must stay
    // declared after it: members are built in declaration order.
    PlayerRun& _run;
    PlayerTargeting& _targeting;
    PlayerWeaponSetup& _weapon;
    PlayerVitality& _vitality;
    PlayerBuffs& _buffs;
    // Matches the animator's assumed starting state, so a player at rest causes no call.
    PlayerAnimation _cachedPlayerAnimation = PlayerAnimation::Idle;
    // Holds the movement, collision and trigger handlers, which use this object. Dispose empties
    // it before touching the parts.
    std::vector<platform::Subscription> _controllerSubscriptions;
    bool _isDisposed = false;
};

}  // namespace quorvex
