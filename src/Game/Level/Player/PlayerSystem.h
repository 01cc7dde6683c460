/*
 * Declares the level-long state of the player and the calls that change it: flags for pause,
 * combat stop, death and protection, plus tasks for combat, timed buffs and dying. Small inline
 * calls just write or read a flag, so their effect is felt where other code checks that flag. A
 * combat run gathers its weapon in a CombatLoadout, which a set-up helper fills by reference and
 * the aiming helpers then read as const. Enemy searches hand back references to enemies that may
 * disappear later, so results are for prompt use. Member order also matters, because it fixes the
 * order of destruction.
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
#include "platform/di/EntryPoints.h"
#include "platform/core/Subscription.h"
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

#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/Chapter/ChapterConfiguration.h"
#include "Game/Chapter/PickupItemsConfiguration.h"
#include "Game/LevelContracts/IGameplayFreezeService.h"
#include "Game/LevelContracts/IPickupDropChestSystem.h"
#include "Game/LevelContracts/IPlayerCameraSystem.h"
#include "Game/LevelContracts/IPlayerCollectingSystem.h"
#include "Game/LevelContracts/IPlayerStatsSystem.h"
#include "Game/LevelContracts/IPlayerSystem.h"
#include "Game/LevelContracts/IQuorvexSceneSystem.h"
#include "Game/LevelScene/PlayerController.h"
#include "Game/LevelContracts/IPlayerPowerupSystem.h"
#include "Game/Powerups/IPowerupInitializerSystem.h"
#include "Game/Weapons/IPlayerCombatSystem.h"
#include "Game/Weapons/WeaponQueries.h"
#include "Game/Weapons/WeaponSystemConfiguration.h"
#include "Messages/App/CameraShake.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Enemies.h"
#include "Messages/Level/Powerups.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/UI/ParentOverrider.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Forward declarations are enough here because these types appear only behind shared_ptr,
// ObjectRef, pointers and references. Code that calls their members has to include the full
// headers itself.
struct BananaWeaponData;
class EnemySlimePuddle;
class ILuckyChestSystem;
class GearPresentationConfiguration;
class IRandomSource;
class PlayerSweepComponent;
class WeaponBananaController;
class WeaponComponentMelee;
class WeaponComponentRange;

// The player character of one level: creates the player object, wires its companion systems,
// moves it with the joystick, applies hits, and runs death and revive.
class PlayerSystem final : public IPlayerSystem, public platform::IDisposable {
public:
    static constexpr const char* PLAYER_PREFAB_NAME = "Player";
    static constexpr const char* PLAYER_DEATH = AudioNames::PLAYER_DEATH;
    static constexpr const char* PLAYER_HIT = AudioNames::PLAYER_HIT;
    static constexpr float PLAYER_HIT_PITCH_VARIATION = 0.3f;
    static constexpr float PLAYER_DEATH_CAMERA_SHAKE_1_DELAY = 1.0f;
    static constexpr float PLAYER_DEATH_CAMERA_SHAKE_2_DELAY = 1.6f;

    using GetEnemyListHandler = platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using CameraShakeHandler = platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;
    using ParentOverriderHandler = platform::IRequestHandler<ToggleOverriderRequest, ToggleOverriderResponse>;
    using LiveChapterHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using BigSkillHandler = platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                      PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;
    static constexpr int32_t LAST_HOPE = 5;
    static constexpr float INVINCIBLE_DELAY = 3.0f;
    // In the order the level scope hands them over.
    struct Dependencies {
        // Aggregate initialisation fills this struct by position, so adding or moving a member
        // changes what each positional initialiser has to pass.
        platform::ObjectRef<platform::GameObject> playerPrefab;
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<IPlayerCombatSystem> playerCombatSystem;
        std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
        std::shared_ptr<IPlayerCameraSystem> playerCameraSystem;
        std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
        std::shared_ptr<GetEnemyListHandler> getEnemyListHandler;
        std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem;
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<IPickupDropChestSystem> pickupDropChestSystem;
        std::shared_ptr<HapticHandler> hapticServiceActivateHandler;
        std::shared_ptr<CameraShakeHandler> cameraShakeServiceActivateHandler;
        std::shared_ptr<ParentOverriderHandler> parentOverriderHandler;
        std::shared_ptr<LiveChapterHandler> getLiveChapterHandler;
        std::shared_ptr<IStateStorage<LevelState>> stateStorage;
        std::shared_ptr<PlaySoundHandler> playSoundHandler;
        std::shared_ptr<BigSkillHandler> getCurrentEvolveUnlockedBigSkillHandler;
        std::shared_ptr<platform::ISubscriber<PowerupChosenMessage>> powerupChosenSubscriber;
        std::shared_ptr<platform::ISubscriber<GenericComponentCollectedMessage>> genericComponentCollectedSubscriber;
        std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
        std::shared_ptr<IGameplayFreezeService> gameplayFreezeService;
        // Its full-screen freeze effect is the one read.
        std::shared_ptr<const PickupItemsConfiguration> pickupItemsConfiguration;
        // An initialiser list may stop before this member. It and the members after it then stay
        // empty references or null pointers, so code using them has to allow for that.
        platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration{};
        platform::ObjectRef<GearPresentationConfiguration> gearConfig{};
        std::shared_ptr<IRandomSource> random{};
        // Offers the equipped weapon on the lucky-chest wheel.
        std::shared_ptr<ILuckyChestSystem> luckyChestSystem{};
    };

    // The bundle comes by value and _deps stores one by value, so this system shares ownership of
    // the services and keeps them alive as long as it holds them.
    explicit PlayerSystem(Dependencies dependencies);
    ~PlayerSystem() override;
    // A copy would hold the same player object beside its own separate flags and invincibility
    // count, and the two sets would drift apart.
    PlayerSystem(const PlayerSystem&) = delete;
    PlayerSystem& operator=(const PlayerSystem&) = delete;

    // These values arrive after construction, not through Dependencies. _joystick, _levelState and
    // _quorvexHudScreen are null until they are assigned, so whatever reads them depends on this
    // step.
    void Inject(std::shared_ptr<IJoystick> joystick, std::shared_ptr<LevelState> levelState,
                const std::string& weaponName, std::shared_ptr<IQuorvexHudScreen> hudScreen) override;
    void Initialize(const std::string& levelContext) override;
    // Not to be confused with the overload without parameters, which only lowers the stop flag.
    // This one takes a weapon and returns a task that the caller has to await or hand on.
    platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                       platform::ObjectRef<platform::GameObject> weaponPrefab,
                                       platform::ObjectRef<platform::Sprite> weaponSprite, const std::string& weaponName,
                                       const std::string& weaponRarity,
                                       platform::CancellationToken cancellationToken) override;
    // Hands out the created instance, not the template in Dependencies::playerPrefab. The
    // reference is empty until an instance has been stored.
    platform::ObjectRef<platform::GameObject> GetPlayerPrefab() override { return _instantiatedPlayerPrefab; }
    void UpdatePlayerMovement() override;
    // Raises a flag and nothing more: no task is cancelled and no weapon is removed at this point.
    // The StartPlayerCombat overload without parameters lowers it again.
    void StopPlayerCombat() override { _shouldStopPlayerCombat = true; }
    // Pausing is a flag, not a count: after two OnPause calls a single OnResume already clears it,
    // so nested pauses have to be balanced by the caller.
    void OnPause() override { _isPaused = true; }
    void OnResume() override { _isPaused = false; }
    bool IsGameLost() override { return _isGameLost; }
    // Records the outcome only. It neither starts nor ends the death sequence, which has its own
    // flags.
    void SetGameLost(bool value) override { _isGameLost = value; }
    bool IsPlayerDeadLogically() override;
    bool DidPlayerDeathAnimationFinish() override;
    float GetMaxHealth() override;
    float GetCurrentHealthPercentage() override;
    void RevivePlayer(float healthPercentage) override;
    // Starts the death sequence even when armor or the tutorial floor keeps health above 0.
    void KillPlayer() override;
    void SetWeaponState(bool state) override;
    // Sets a flag of its own, so turning the tutorial protection on or off leaves timed
    // invincibility untouched, and IsInvincible does not report it.
    void EnableFtueInvincibility(bool enable) override { _isFtueInvincibilityEnabled = enable; }
    void ToggleInvincibility() override;
    void ApplySpeedSlowdown(float percentage) override;
    void RemoveSpeedSlowdown() override;

    // Returns an ObjectRef, which is empty until a weapon has been stored, so check it before use.
    platform::ObjectRef<WeaponComponentBase> GetCurrentWeapon() const { return _instantiatedWeapon; }
    // A plain pointer neither owns the transform nor tells whether it still exists, unlike the
    // ObjectRef getters beside it. Fetch it again when needed instead of storing it across frames
    // or awaits.
    platform::Transform* GetPlayerTransform() const;
    platform::ObjectRef<PlayerController> GetPlayerController() const { return _playerController; }
    // Lowers the flag raised by StopPlayerCombat; it creates no weapon and starts no task.
    void StartPlayerCombat() { _shouldStopPlayerCombat = false; }
    void PlaySound(const std::string& soundId, platform::CancellationToken cancellationToken);
    bool IsPaused() const { return _isPaused; }
    bool ShouldStopPlayerCombat() const { return _shouldStopPlayerCombat; }
    bool IsDeathSequenceRunning() const { return _isDeathSequenceRunning; }
    // The callback handed to the banana weapon: plays a sound while this system lives.
    platform::Event<const std::string&, platform::CancellationToken>& PlaySoundCallback() { return _playSound; }

    void OnPlayerGetHit(const platform::Collision& collision);
    void OnPlayerTriggerEnter(platform::Collider2D* other);
    void OnPlayerTriggerExit(platform::Collider2D* other);
    void TryToDealDamage(float attack, bool isFtueBuffed);
    void DealDamage(float damage);
    // Reports _isInvincible alone. The debug and tutorial protections live in separate flags, so
    // false here does not mean that a hit will cost health.
    bool IsInvincible() const { return _isInvincible; }
    bool HasArmorDamageReduction() const { return _hasArmorDamageReduction; }

    platform::Task<> ApplyInvincibilityForDuration(float seconds, bool playParticle, bool isBigSkill,
                                                   platform::CancellationToken cancellationToken);
    platform::Task<> DoLastHopeBigSkill(platform::CancellationToken cancellationToken);

    void OnGenericComponentCollectedMessage(const GenericComponentCollectedMessage& message);
    void OnPowerupChosenMessage(const PowerupChosenMessage& message);
    float GetArmorDurationForCurrentChapter() const;
    float GetFreezeDurationForCurrentChapter() const;
    float GetInvincibilityDurationForCurrentChapter() const;
    // (multiplier, seconds)
    std::pair<float, float> GetAttackBuffForCurrentChapter() const;
    // Both halves are floats, so mixing up first and second compiles without a warning. Unpack
    // them in the order that ApplySpeedBuff takes its arguments.
    std::pair<float, float> GetSpeedBuffForCurrentChapter() const;
    platform::Task<> ApplyArmorDamageReductionForDuration(float seconds, platform::CancellationToken cancellationToken);
    // The multiplier comes before the seconds, and swapped arguments still compile: (1.5, 10) asks
    // for 1.5 times the attack over 10 seconds, while (10, 1.5) asks for ten times over 1.5
    // seconds.
    platform::Task<> ApplyAttackBuffForDuration(float multiplier, float seconds,
                                                platform::CancellationToken cancellationToken);
    platform::Task<> ApplySpeedBuff(float multiplier, float seconds, platform::CancellationToken cancellationToken);
    platform::Task<> DestroyFreezeParticleAfterDuration(platform::ObjectRef<platform::GameObject> effect, float seconds,
                                                        platform::CancellationToken cancellationToken);
    // A reference to the live list, not a snapshot: adding or removing an effect while looping
    // over it can invalidate the iterators. Copy the list first if the loop awaits or destroys
    // effects.
    const std::vector<platform::ObjectRef<platform::GameObject>>& GetActiveFreezeParticles() const {
        return _activeFreezeParticles;
    }

    // The queries skip enemies that are gone or not targetable by auto-aim; distances are in the x-y plane.
    EnemyRef FindTheNearestEnemy(float maximumDistance);
    // Distances start at searchPosition, not necessarily at the player. Fewer enemies than count
    // may qualify, so use the size of the result and do not index up to count.
    std::vector<EnemyRef> FindTheNearestEnemies(int32_t count, float maximumDistance, platform::Vector3 searchPosition);
    // No count limits this result; only the distance does, so in a dense crowd the vector can grow
    // long.
    std::vector<EnemyRef> FindTheNearestEnemiesWithinDistance(float maximumDistance, platform::Vector3 searchPosition);
    // Up to k targetable enemies nearest to the player, nearest first, at any distance.
    std::vector<EnemyRef> FindKNearestEnemy(int32_t k);
    // Takes a reference found earlier, which lets a stored target be tested again after it or the
    // player has moved.
    bool IsEnemyOutOfRange(const EnemyRef& enemy, float maximumDistance) const;
    // The queue belongs to the caller and is changed in place. A deque lets the next target be
    // taken from the front without shifting the others.
    void RefreshTargetQueue(std::deque<EnemyRef>& queue, int32_t maximumTargets, float maximumDistance);
    // The speed, distance and angle are copied into the call, so a later change to _attackSpeed
    // does not alter the argument of an aim task that is already running.
    platform::Task<> StartAutoAim(float attackSpeed, float maximumAimingDistance, float armAngleAdjustment,
                                  platform::CancellationToken cancellationToken);
    void OnWeaponLevelChangedEvent(PresentationWeaponLevel level);
    // Static, so it has no access to this system's handlers or state; whatever it needs has to be
    // reachable through the weapon.
    static void InjectReloadAudioSound(WeaponComponentRange* weapon);
    bool ShouldStopRegularAutoAim() const { return _shouldStopRegularAutoAim; }
    float GetAttackSpeed() const { return _attackSpeed; }

    // The stick supplies a vector of any angle, while the keyboard variant below receives one
    // PlayerDirection value.
    void DoJoystickMovement(platform::Vector2 direction);
    void DoKeyboardMovement(PlayerDirection direction);
    void HandleWalkingDustParticle();
    void TrySetAnimatorSpeedParam(PlayerAnimation animation);
    void OnPlayerUpdateMovement(PlayerDirection direction, platform::Vector2 position, bool isTurnedLeft);

    // The rule against a second run is stated at StartDeathSequence, so start the sequence through
    // that function instead of calling this task directly.
    platform::Task<> DoPlayerDeath(platform::CancellationToken cancellationToken);
    // _currentSlimePuddle holds one puddle at most, so it has to be emptied before a later puddle
    // can be told apart from the old one.
    void ForgetSlimePuddle();
    platform::Task<> DoDeathCameraShake(platform::CancellationToken cancellationToken);
    void Dispose() override;

private:
    // What one combat run sets up for its weapon and its loop reads.
    struct CombatLoadout {
        std::string name;
        // The rarity is held twice: as the text that StartPlayerCombat receives, and as the enum
        // that NegativeCdrPercentage takes. Both have to describe the same gear.
        std::string rarityText;
        GearRarityType rarity{};
        std::shared_ptr<const BaseWeaponData> weaponData;
        // Null by default, so it also tells whether ranged data was supplied. weaponData gives the
        // base view, which does not expose the ranged fields.
        std::shared_ptr<const RangedWeaponData> rangedData;
        platform::ObjectRef<WeaponComponentBase> weapon;
        platform::ObjectRef<WeaponComponentRange> rangedWeapon;
        platform::ObjectRef<platform::Transform> bulletRoot;
        platform::ObjectRef<platform::Transform> detachedRoot;
        // The attacks of one melee swing, run together.
        std::vector<std::function<platform::Task<>()>> meleeFunctions;
        // This and the values below keep their zero or false defaults until a set-up step writes
        // them, so aiming must not begin on a loadout that is still unfilled.
        float maximumAimingDistance = 0.0f;
        float armAngleAdjustment = 0.0f;
        bool multiTargetAiming = false;
        bool isMelee = false;
        int32_t enemySearchSize = 0;

        PresentationWeaponLevel CurrentLevel() const;
    };
    // Goes only to the helpers that create a weapon. BeginAiming and AimAtNextQueuedTarget get the
    // loadout alone, so anything needed after set-up belongs there and not here.
    struct WeaponLook {
        platform::ObjectRef<platform::GameObject> prefab;
        platform::ObjectRef<platform::Sprite> sprite;
    };

    // The banana, ranged and melee set-ups are alternatives that write their results through the
    // loadout reference, so the loadout is ready only once the one for the weapon has returned.
    void SetUpBananaCombat(CombatLoadout& loadout, std::shared_ptr<const BananaWeaponData> bananaData,
                           const WeaponLook& look, platform::CancellationToken cancellationToken);
    void InjectBanana(WeaponBananaController& banana, std::shared_ptr<const BananaWeaponData> bananaData,
                      const CombatLoadout& loadout);
    void SetUpRangedCombat(CombatLoadout& loadout, const WeaponLook& look, platform::CancellationToken cancellationToken);
    void SetUpMeleeCombat(CombatLoadout& loadout, const WeaponLook& look, platform::CancellationToken cancellationToken);
    // The functions are stored in the loadout and run after this call has returned, so they must
    // not capture its parameters by reference. The weapon reference and the token are cheap to
    // capture by value.
    void AddMeleeAttacks(CombatLoadout& loadout, platform::ObjectRef<WeaponComponentMelee> meleeWeapon,
                         platform::CancellationToken cancellationToken);
    // Instantiates a ranged or melee weapon in the gear's rarity and follows its level.
    void InstantiateGearWeapon(CombatLoadout& loadout, const WeaponLook& look,
                               platform::CancellationToken cancellationToken);
    // Keeps the weapon's data, reads the attack speed, and starts auto-aim where the weapon aims.
    void BeginAiming(const CombatLoadout& loadout, platform::CancellationToken cancellationToken);
    void RegisterWeaponWithPowerups(WeaponComponentBase& weapon, PowerupId passivePowerupId,
                                    const CombatLoadout& loadout);
    // An evolved multi-target gun turns to the next queued enemy; an empty or stale queue is refilled.
    void AimAtNextQueuedTarget(const CombatLoadout& loadout, std::deque<EnemyRef>& targets,
                               float& lastTargetRefreshTime);
    void InstantiatePlayer();
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> EnemyList();
    void SetInstantiatedWeapon(platform::ObjectRef<WeaponComponentBase> weapon);
    platform::Vector3 PlayerPosition() const;
    // Ranged and banana weapons read the ranged table, melee weapons the melee one.
    float NegativeCdrPercentage(const std::string& weaponName, GearRarityType rarity, PresentationWeaponLevel level,
                                bool isMelee) const;
    // One death sequence at a time: a second start while one runs or has run is ignored until revive.
    void StartDeathSequence(const char* context);
    int32_t GetLiveChapter();
    bool ShouldDoLastHope(float damage);
    // The level's chapter pickup settings, or none for a negative or unknown chapter.
    const ChapterPickupDropChestConfiguration* CurrentChapterPickups() const;
    // Takes the task over and returns nothing, so the caller can neither await the buff nor see it
    // fail. The context text is what remains to tell which buff it was.
    void ForgetBuff(platform::Task<> task, const char* context);
    float CurrentHealth() const;
    void SetCurrentHealth(float health);
    void StoreLevelState();
    void SendHaptics(HapticFeedbackData::ActionsUsingHaptic action);
    void ToggleOverrider(bool shouldEnable);
    void PlayHitSound();

    // Declared first and therefore destroyed last: the services are still held while the
    // subscriptions and references below are torn down. Keep it at the top.
    Dependencies _deps;
    std::shared_ptr<platform::CancellationTokenSource> _systemCts;
    platform::ObjectRef<platform::GameObject> _instantiatedPlayerPrefab;
    platform::ObjectRef<PlayerController> _playerController;
    platform::ObjectRef<PlayerView> _playerView;
    platform::ObjectRef<PlayerSweepComponent> _playerSweepComponent;
    std::shared_ptr<IJoystick> _joystick;
    // Shared, not copied: a change made through this pointer is visible to every other holder of
    // the same state.
    std::shared_ptr<LevelState> _levelState;
    std::shared_ptr<IQuorvexHudScreen> _quorvexHudScreen;
    // Starts at Idle, so a comparison with it treats a first request for Idle as no change.
    PlayerAnimation _cachedPlayerAnimation = PlayerAnimation::Idle;
    platform::ObjectRef<WeaponComponentBase> _instantiatedWeapon;
    // The weapon is held as a component and as an object. Both references have to change together,
    // or one of them would still point at the previous weapon.
    platform::ObjectRef<platform::GameObject> _instantiatedWeaponObject;
    platform::ObjectRef<platform::Transform> _powerupRoot;
    // Declared before its subscription, so on destruction the subscription goes first, while the
    // event still exists.
    platform::Event<const std::string&, platform::CancellationToken> _playSound;
    platform::Subscription _playSoundSubscription;
    // These are plain bools without synchronisation, so reads and writes have to stay on one
    // thread.
    bool _shouldStopPlayerCombat = false;
    bool _isPaused = false;
    bool _isGameLost = false;
    bool _didPlayerDeathAnimationFinished = false;
    bool _isDeathSequenceRunning = false;
    // An own copy, because the name reaches Inject and StartPlayerCombat by const reference and
    // may be gone after the call.
    std::string _weaponName;
    bool _isInvincible = false;
    bool _hasArmorDamageReduction = false;
    bool _isDebugInvincible = false;
    bool _isFtueInvincibilityEnabled = false;
    // As a fraction of maximum health, 0.05 of 200 gives a floor of 10.
    float _ftueMinHealthPercentage = 0.05f;
    // The puddle whose slowdown is applied, until the player leaves it.
    platform::ObjectRef<EnemySlimePuddle> _currentSlimePuddle;
    std::vector<platform::Subscription> _controllerSubscriptions;
    // A count can represent overlapping grants, which a bool cannot: with two active, the end of
    // the first leaves 1, and only the end of the second brings it to 0.
    int32_t _activeInvincibilitySources = 0;
    // Several freeze effects may be alive together. The entries are ObjectRefs, so one can outlast
    // its object and has to be checked before use.
    std::vector<platform::ObjectRef<platform::GameObject>> _activeFreezeParticles;
    platform::Subscription _powerupChosenSubscription;
    platform::Subscription _genericComponentCollectedSubscription;
    std::shared_ptr<const BaseWeaponData> _weaponData;
    platform::Subscription _weaponLevelSubscription;
    // Zero until a combat run has read the weapon's speed, so do not divide by it earlier.
    float _attackSpeed = 0.0f;
    bool _shouldStopRegularAutoAim = false;
    // The class has both Dispose and a destructor, so teardown can be reached twice; this flag
    // lets the second pass be recognised.
    bool _isDisposed = false;
};

}  // namespace quorvex
