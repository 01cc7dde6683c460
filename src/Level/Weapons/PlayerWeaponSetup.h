#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearRarityType.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/Weapons/BaseWeaponData.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Data/Weapons/RangedWeaponData.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "Level/Weapons/PlayerTargeting.h"
#include "Level/Weapons/WeaponQueries.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Messages/App/CameraShake.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"

namespace quorvex {

struct BananaWeaponData;
struct WeaponPowerupData;
class GearPresentationConfiguration;
class IRandomSource;
class WeaponBananaController;
class WeaponComponentMelee;

// The player's weapon for one run: instantiates the equipped weapon over the combat system, hands
// it its level tables, handlers and power-up registration, aims it, and runs its attack loop.
class PlayerWeaponSetup {
public:
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using CameraShakeHandler = platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    // Told of each weapon registered with the power-ups, with its power-up sprites, name and rarity.
    using WeaponRegisteredCallback =
        std::function<void(const WeaponPowerupData& data, platform::ObjectRef<platform::Sprite> sprite,
                           platform::ObjectRef<platform::Sprite> evolutionSprite, const std::string& name,
                           const std::string& rarity)>;

    struct Dependencies {
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<IPlayerCombatSystem> playerCombatSystem;
        std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<HapticHandler> hapticServiceActivateHandler;
        std::shared_ptr<CameraShakeHandler> cameraShakeServiceActivateHandler;
        std::shared_ptr<PlaySoundHandler> playSoundHandler;
        platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration{};
        platform::ObjectRef<GearPresentationConfiguration> gearConfig{};
        std::shared_ptr<IRandomSource> random{};
        WeaponRegisteredCallback onWeaponRegistered{};
    };

    // The source ends every loop of this weapon when the player goes.
    PlayerWeaponSetup(Dependencies dependencies, PlayerTargeting& targeting,
                      std::shared_ptr<platform::CancellationTokenSource> systemCts);

    // The player's view and HUD, once the player exists.
    void Inject(platform::ObjectRef<PlayerView> playerView, std::shared_ptr<IQuorvexHudScreen> hudScreen);

    // Sets the weapon up and attacks until cancelled or stopped.
    platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                       platform::ObjectRef<platform::GameObject> weaponPrefab,
                                       platform::ObjectRef<platform::Sprite> weaponSprite, const std::string& weaponName,
                                       const std::string& weaponRarity, platform::CancellationToken cancellationToken);
    void StopPlayerCombat() { _shouldStopPlayerCombat = true; }
    void ResumePlayerCombat() { _shouldStopPlayerCombat = false; }
    bool ShouldStopPlayerCombat() const { return _shouldStopPlayerCombat; }
    void OnPause() { _isPaused = true; }
    void OnResume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    // Shows or hides the weapon's object.
    void SetWeaponState(bool state);

    platform::ObjectRef<WeaponComponentBase> GetCurrentWeapon() const { return _instantiatedWeapon; }
    platform::Task<> StartAutoAim(float attackSpeed, float maximumAimingDistance, float armAngleAdjustment,
                                  platform::CancellationToken cancellationToken);
    void OnWeaponLevelChangedEvent(PresentationWeaponLevel level);
    static void InjectReloadAudioSound(WeaponComponentRange* weapon);
    bool ShouldStopRegularAutoAim() const { return _shouldStopRegularAutoAim; }
    float GetAttackSpeed() const { return _attackSpeed; }

private:
    // What one combat run sets up for its weapon and its loop reads.
    struct CombatLoadout {
        std::string name;
        std::string rarityText;
        GearRarityType rarity{};
        std::shared_ptr<const BaseWeaponData> weaponData;
        std::shared_ptr<const RangedWeaponData> rangedData;
        platform::ObjectRef<WeaponComponentBase> weapon;
        platform::ObjectRef<WeaponComponentRange> rangedWeapon;
        platform::ObjectRef<platform::Transform> bulletRoot;
        platform::ObjectRef<platform::Transform> detachedRoot;
        // The attacks of one melee swing, run together.
        std::vector<std::function<platform::Task<>()>> meleeFunctions;
        float maximumAimingDistance = 0.0f;
        float armAngleAdjustment = 0.0f;
        bool multiTargetAiming = false;
        bool isMelee = false;
        int32_t enemySearchSize = 0;

        PresentationWeaponLevel CurrentLevel() const;
    };
    struct WeaponLook {
        platform::ObjectRef<platform::GameObject> prefab;
        platform::ObjectRef<platform::Sprite> sprite;
    };

    void SetUpBananaCombat(CombatLoadout& loadout, std::shared_ptr<const BananaWeaponData> bananaData,
                           const WeaponLook& look, platform::CancellationToken cancellationToken);
    void InjectBanana(WeaponBananaController& banana, std::shared_ptr<const BananaWeaponData> bananaData,
                      const CombatLoadout& loadout);
    void SetUpRangedCombat(CombatLoadout& loadout, const WeaponLook& look, platform::CancellationToken cancellationToken);
    void SetUpMeleeCombat(CombatLoadout& loadout, const WeaponLook& look, platform::CancellationToken cancellationToken);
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
    void SetInstantiatedWeapon(platform::ObjectRef<WeaponComponentBase> weapon);
    // Ranged and banana weapons read the ranged table, melee weapons the melee one.
    float NegativeCdrPercentage(const std::string& weaponName, GearRarityType rarity, PresentationWeaponLevel level,
                                bool isMelee) const;

    Dependencies _deps;
    PlayerTargeting& _targeting;
    std::shared_ptr<platform::CancellationTokenSource> _systemCts;
    platform::ObjectRef<PlayerView> _playerView;
    std::shared_ptr<IQuorvexHudScreen> _quorvexHudScreen;
    platform::ObjectRef<WeaponComponentBase> _instantiatedWeapon;
    platform::ObjectRef<platform::GameObject> _instantiatedWeaponObject;
    std::shared_ptr<const BaseWeaponData> _weaponData;
    platform::Subscription _weaponLevelSubscription;
    float _attackSpeed = 0.0f;
    bool _shouldStopPlayerCombat = false;
    bool _isPaused = false;
    bool _shouldStopRegularAutoAim = false;
};

}  // namespace quorvex
