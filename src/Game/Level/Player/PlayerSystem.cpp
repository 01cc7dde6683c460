/*
 * Runs the player within a level: spawns the character, wires the stats, combat, powerup, camera
 * and collecting systems to it, loops the attacks, aims, and turns hits into damage and death.
 * Inject supplies the level state and HUD, Initialize spawns and wires the player, and
 * StartPlayerCombat then needs both. Hits other than spikes pass the rules of TryToDealDamage
 * before DealDamage applies them, and the death sequence starts once health is used up. Health
 * lives in the shared LevelState. Pickup effects and the death sequence run on the token of
 * _systemCts, which Dispose cancels.
 */
#include "Game/Level/Player/PlayerSystem.h"

#include <algorithm>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/LayerMask.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/LayerNames.h"
#include "Constants/MagicNumbers.h"
#include "Constants/Texts.h"
#include "Game/Enemies/Behaviours/EnemyBehaviourPigManElite.h"
#include "Game/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Game/Enemies/Behaviours/EnemySlimePuddle.h"
#include "Game/Enemies/Behaviours/TetanosSpike.h"
#include "Game/Enemies/Boss/BaseBossProjectile.h"
#include "Game/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Game/Enemies/Boss/EnemyBossExplosion.h"
#include "Game/Enemies/Boss/EnemyBossSlash.h"
#include "Game/LevelScene/PlayerSweepComponent.h"
#include "Game/LevelScene/PlayerView.h"
#include "Game/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Game/Weapons/GearPresentationConfiguration.h"
#include "Game/Weapons/WeaponAxeController.h"
#include "Game/Weapons/WeaponBananaController.h"
#include "Game/Weapons/WeaponComponentMelee.h"
#include "Game/Weapons/WeaponComponentRange.h"
#include "Game/Weapons/WeaponHammerController.h"
#include "Game/Weapons/WeaponPistolController.h"
#include "Game/Weapons/WeaponShotgunController.h"
#include "Game/Weapons/WeaponSounds.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// The attack of the boss behind a boss projectile or explosion; 0 without one.
float BossAttackBehind(const platform::GameObject* object) {
    // Both components report their owner through one interface, so the attack is read in one
    // place. The owner may be gone by the time the hit lands, hence the null checks along the
    // chain.
    IBossProjectileOwner* boss = nullptr;
    if (auto* projectile = object->GetComponent<BaseBossProjectile>()) {
        boss = projectile->GetEnemyBehaviourBoss();
    } else if (auto* explosion = object->GetComponent<EnemyBossExplosion>()) {
        boss = explosion->GetEnemyBehaviourBoss();
    }
    auto* enemy = boss ? boss->GetBossBehaviour() : nullptr;
    return enemy ? enemy->GetEnemyAtk() : 0.0f;
}

// This live chapter softens hits in TryToDealDamage and skips the death screen in DoPlayerDeath.
// GetLiveChapter also returns 0 without a handler, so that case is treated the same way.
constexpr int32_t CHAPTER_FTUE = 0;
constexpr int32_t PLAYER_DAMAGE_CHANCE_OUT_OF = 3;

}  // namespace

PlayerSystem::PlayerSystem(Dependencies dependencies)
    : _deps(std::move(dependencies)), _systemCts(std::make_shared<platform::CancellationTokenSource>()) {
    // Both message subscriptions are live before Inject and Initialize have run, so their handlers
    // have to cope with a missing view and level state, as CurrentChapterPickups does.
    if (_deps.powerupChosenSubscriber) {
        _powerupChosenSubscription = _deps.powerupChosenSubscriber->Subscribe(
            [this](const PowerupChosenMessage& message) { OnPowerupChosenMessage(message); });
    }
    if (_deps.genericComponentCollectedSubscriber) {
        _genericComponentCollectedSubscription = _deps.genericComponentCollectedSubscriber->Subscribe(
            [this](const GenericComponentCollectedMessage& message) { OnGenericComponentCollectedMessage(message); });
    }
}

PlayerSystem::~PlayerSystem() { Dispose(); }

// Has to run before Initialize, which dereferences the level state and the HUD without a check.
// The joystick may be null: the movement methods here then read a zero direction.
void PlayerSystem::Inject(std::shared_ptr<IJoystick> joystick, std::shared_ptr<LevelState> levelState,
                          const std::string& weaponName, std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    _joystick = std::move(joystick);
    _levelState = std::move(levelState);
    _weaponName = weaponName;
    _quorvexHudScreen = std::move(hudScreen);
    _playSoundSubscription = _playSound.Subscribe(
        [this](const std::string& soundId, platform::CancellationToken token) { PlaySound(soundId, std::move(token)); });
}

void PlayerSystem::Initialize(const std::string& levelContext) {
    auto& stats = *_deps.playerStatsSystem;
    stats.Inject(_levelState);
    stats.SetPlayerHealth(levelContext == Texts::NEW_GAME_LEVEL_CONTEXT);

    // Sets the view, the controller and the sweep component that the wiring below hands out, so it
    // has to come first.
    InstantiatePlayer();

    _deps.playerCollectingSystem->Inject(_levelState, _playerView, _quorvexHudScreen->GetWaveProgressBar(),
                                         _quorvexHudScreen->GetPlayerCollectingView());
    // The enemy searches go in as callbacks bound to this object, so the combat system must not
    // call them once this object is gone.
    _deps.playerCombatSystem->Inject(
        _joystick, _playerView, _playerController, _deps.playerPowerupSystem, _levelState, _playerSweepComponent,
        [this](float maximumDistance) { return FindTheNearestEnemy(maximumDistance); },
        [this](int32_t count, float maximumDistance, platform::Vector3 position) {
            return FindTheNearestEnemies(count, maximumDistance, position);
        },
        [this](float maximumDistance, platform::Vector3 position) {
            return FindTheNearestEnemiesWithinDistance(maximumDistance, position);
        },
        _weaponName);
    // The weapon is passed as a callback because it does not exist yet: StartPlayerCombat creates
    // it later, and a plain reference taken now would be empty.
    _deps.playerPowerupSystem->InjectFromPlayerSystem(_levelState, _deps.powerupInitializerSystem,
                                                      [this] { return GetCurrentWeapon(); }, _systemCts->Token());
    _deps.playerCameraSystem->InjectPlayerTransform(GetPlayerTransform());
    _deps.powerupInitializerSystem->Inject(GetPlayerTransform(), _playerController, _levelState);
    // Kept so that DoPlayerDeath can hide the powerups and RevivePlayer can show them again.
    _powerupRoot = _deps.powerupInitializerSystem->Initialize();
    _deps.pickupDropChestSystem->InjectLevelState(_levelState);
    _deps.pickupDropChestSystem->Initialize();

    auto* controller = _playerController.Get();
    controller->SetPlayerBase(_playerView->GetPlayerBase());
    controller->SetPlayerStatsSystem(_deps.playerStatsSystem);
    controller->SetSpeedMultiplier(1.0f);
    // The lambdas hold a bare this, so the subscriptions are collected in a list that Dispose
    // clears before the rest of its work.
    _controllerSubscriptions.push_back(controller->OnPlayerUpdateMovement.Subscribe(
        [this](PlayerDirection direction, platform::Vector2 position, bool left) {
            OnPlayerUpdateMovement(direction, position, left);
        }));

    // Drawn once from the level state, so a run that begins below full health shows it before the
    // first hit.
    _playerView->UpdateHealthBar(CurrentHealth(), stats.GetStat(PlayerStats::PlayerMaxHealth));

    _controllerSubscriptions.push_back(controller->OnPlayerCollisionEnter.Subscribe(
        [this](const platform::Collision& collision) { OnPlayerGetHit(collision); }));
    _controllerSubscriptions.push_back(
        controller->OnPlayerTriggerEnter.Subscribe([this](platform::Collider2D* other) { OnPlayerTriggerEnter(other); }));
    _controllerSubscriptions.push_back(
        controller->OnPlayerTriggerExit.Subscribe([this](platform::Collider2D* other) { OnPlayerTriggerExit(other); }));

    // The level state can arrive with no health left. The hit handlers return early for a dead
    // player, so no later hit would start the sequence.
    if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem2);
}

void PlayerSystem::InstantiatePlayer() {
    auto* prefab = _deps.playerPrefab.Get();
    // A missing template or PlayerView ends Initialize with an exception, unlike the quiet null
    // checks used once the level is running.
    if (!prefab) throw platform::NullReferenceException("[PlayerSystem]: the player template is missing");
    auto* player = platform::Instantiate(prefab, _deps.sceneSystem->GetRootNode().Get());
    player->name = PLAYER_PREFAB_NAME;
    _instantiatedPlayerPrefab = player;
    auto* view = player->GetComponent<PlayerView>();
    if (!view) throw platform::NullReferenceException("[PlayerSystem]: the player template has no PlayerView");
    _playerView = view;
    _playerController = view->GetPlayerController();
    _playerSweepComponent = view->GetSweepComponent();
    const auto& level = _levelState->levelRelatedData;
    if (level && level->isTrial && level->raidVignette) view->ActivateVignetteEffect();
    _deps.sceneSystem->SetPlayerView(_playerView);
}

// Builds a loadout for the kind of weapon, then repeats attack, cooldown, one frame and a pause
// check. Ranged shots are started and the loop moves straight on to the cooldown, whereas melee
// attacks and the banana throw are awaited first, so their duration adds to the time between
// rounds.
platform::Task<> PlayerSystem::StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                                 platform::ObjectRef<platform::GameObject> weaponPrefab,
                                                 platform::ObjectRef<platform::Sprite> weaponSprite,
                                                 const std::string& weaponName, const std::string& weaponRarity,
                                                 platform::CancellationToken cancellationToken) {
    CombatLoadout loadout;
    // The caller's strings may not outlive the first wait.
    loadout.name = weaponName;
    loadout.rarityText = weaponRarity;
    // Own references in the coroutine frame, so the token source, the combat system and the stats
    // outlast the waits even if this system lets go of them.
    const auto systemCts = _systemCts;
    const auto combat = _deps.playerCombatSystem;
    const auto stats = _deps.playerStatsSystem;
    // The waits in the loop listen to both tokens, so Dispose ends them as well as the caller. The
    // loop condition itself tests the caller's token.
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, systemCts->Token()});
    const platform::CancellationToken linked = linkedSource.Token();
    loadout.bulletRoot = _deps.sceneSystem->AllocateChildRootNode(Texts::PLAYER_BULLETS_ROOT_NAME);
    loadout.rarity = GearItemHelper::FromStringToEnumRarity(loadout.rarityText);
    loadout.weaponData = weaponData;
    loadout.rangedData = std::dynamic_pointer_cast<const RangedWeaponData>(weaponData);
    const WeaponLook look{weaponPrefab, weaponSprite};
    // The order decides the set-up: banana data first, then ranged data, and whatever is neither
    // counts as melee.
    if (auto bananaData = std::dynamic_pointer_cast<const BananaWeaponData>(weaponData)) {
        SetUpBananaCombat(loadout, std::move(bananaData), look, cancellationToken);
    } else if (loadout.rangedData) {
        SetUpRangedCombat(loadout, look, cancellationToken);
    } else {
        SetUpMeleeCombat(loadout, look, cancellationToken);
    }

    // Queue and time stamp live across rounds: AimAtNextQueuedTarget takes one target per shot
    // from them and refills the queue when needed.
    std::deque<EnemyRef> targets;
    float lastTargetRefreshTime = 0.0f;
    while (!cancellationToken.IsCancellationRequested()) {
        // Read anew in each round because the weapon can level up during the fight, which changes
        // both the cooldown and the way it aims.
        const PresentationWeaponLevel level = loadout.CurrentLevel();
        // A hidden weapon, as after DoPlayerDeath, holds the attacks back until RevivePlayer shows
        // it again. A destroyed object ends the wait too, since it would not turn active any more.
        if (loadout.weapon && _instantiatedWeaponObject && !_instantiatedWeaponObject->activeSelf()) {
            auto shown = platform::WaitUntil(
                [object = _instantiatedWeaponObject] {
                    auto* live = object.Get();
                    return !live || live->activeSelf();
                },
                linked);
            co_await shown;
            continue;
        }
        // The melee functions read this member when they are called, so refreshing it here is what
        // passes a changed stat on to them.
        _attackSpeed = stats->GetStat(PlayerStats::PlayerCdr);
        const float negativeCdr = NegativeCdrPercentage(loadout.name, loadout.rarity, level, loadout.isMelee);
        // A stat of 1.0 with a reduction of 0.25 gives 1.0 - 0.25 * 1.0 = 0.75 seconds. The cap is
        // a lower bound, so further reductions cannot push the wait below it.
        const float cooldown = std::max(_attackSpeed - negativeCdr * _attackSpeed, MagicNumbers::MINIM_CDR_WEAPON_CAP);

        if (loadout.rangedData) {
            // Has to turn the arm before the shot below is started. It takes the place of
            // StartAutoAim, which does not run for an evolved multi-target weapon.
            if (level == PresentationWeaponLevel::Evolution && loadout.multiTargetAiming) {
                AimAtNextQueuedTarget(loadout, targets, lastTargetRefreshTime);
            }
            combat->StartRangedCombat(loadout.rangedWeapon, cooldown, loadout.rangedData, loadout.bulletRoot,
                                      loadout.name, linked);
            // Not awaited, so the arm moves while the cooldown runs. Cancellation is suppressed so
            // that an ordinary stop does not surface as a failure.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(
                                       combat->DoArmAnimation(loadout.weapon, cooldown, loadout.weaponData, linked)),
                                   ForgetContexts::PlayerSystem3);
        } else {
            std::vector<platform::Task<>> attacks;
            attacks.reserve(loadout.meleeFunctions.size());
            // Calling the functions makes fresh tasks for this round. They are awaited together,
            // so the round lasts as long as the slowest of them.
            for (const auto& start : loadout.meleeFunctions) attacks.push_back(start());
            auto all = platform::WhenAll(std::move(attacks));
            co_await all;
            // SetUpBananaCombat adds no melee functions, so for the banana the list above is empty
            // and this throw is the whole attack.
            if (auto* banana = dynamic_cast<WeaponBananaController*>(loadout.weapon.Get())) {
                auto thrown = banana->ThrowBanana(linked);
                co_await thrown;
            }
        }
        // Tested after the attack, so a stop skips the cooldown. Leaving here ends the loop for
        // good, and further attacks need a new call of StartPlayerCombat.
        if (_shouldStopPlayerCombat) co_return;
        co_await platform::Delay(cooldown, linked);
        // Puts at least one frame between rounds, however short the cooldown is.
        co_await platform::NextFrame(linked);
        // A pause takes hold here, between rounds, so an attack that has already begun is not held
        // back by this check.
        if (_isPaused) {
            auto resumed = platform::WaitWhile([this] { return _isPaused; }, linked);
            co_await resumed;
        }
    }
}

PresentationWeaponLevel PlayerSystem::CombatLoadout::CurrentLevel() const {
    // Level1 stands in when the weapon is gone, so the configuration lookups still get a level to
    // work with.
    auto* live = weapon.Get();
    return live ? live->GetWeaponLevel() : PresentationWeaponLevel::Level1;
}

// Unlike InstantiateGearWeapon, this subscribes to no level changes and leaves the powerup system
// alone. The detached root is allocated first because InjectBanana hands it on.
void PlayerSystem::SetUpBananaCombat(CombatLoadout& loadout, std::shared_ptr<const BananaWeaponData> bananaData,
                                     const WeaponLook& look, platform::CancellationToken cancellationToken) {
    loadout.detachedRoot = _deps.sceneSystem->AllocateChildRootNode(Texts::DETACHED_WEAPON_ROOT_NAME);
    // The banana has one look whatever the gear's rarity.
    loadout.weapon = _deps.playerCombatSystem->InstantiateAndSetupWeapon(look.prefab, GearRarityType::Common, look.sprite,
                                                                         loadout.weaponData, cancellationToken);
    SetInstantiatedWeapon(loadout.weapon);
    if (auto* live = loadout.weapon.Get()) {
        live->InjectHapticsAndCameraShakeHandlers(_deps.hapticServiceActivateHandler,
                                                  _deps.cameraShakeServiceActivateHandler);
    }
    if (auto* banana = dynamic_cast<WeaponBananaController*>(loadout.weapon.Get())) {
        InjectBanana(*banana, bananaData, loadout);
    }
    // BeginAiming passes these two values on by copy, so setting them after the call would have no
    // effect on the aiming.
    loadout.maximumAimingDistance = bananaData->maximumDistanceForAiming;
    loadout.armAngleAdjustment = bananaData->armAngleAdjustment;
    BeginAiming(loadout, cancellationToken);
}

void PlayerSystem::InjectBanana(WeaponBananaController& banana, std::shared_ptr<const BananaWeaponData> bananaData,
                                const CombatLoadout& loadout) {
    // Looks the slot up at each call through the view's reference, so a banana still in flight
    // after the player is gone gets null instead of a stale pointer.
    const auto rangeSlot = [view = _playerView]() -> platform::Transform* {
        auto* live = view.Get();
        return live ? live->GetRangeWeaponSlot() : nullptr;
    };
    banana.Inject(std::move(bananaData), rangeSlot, loadout.detachedRoot, loadout.bulletRoot, _deps.playerStatsSystem,
                  _deps.weaponSystemConfiguration,
                  // The thrown banana may outlive this system: it holds the sound handler itself.
                  [handler = _deps.playSoundHandler](const std::string& id, platform::CancellationToken token) {
                      if (!handler) return;
                      PlaySoundRequest request;
                      request.id = id;
                      request.cancellationToken = std::move(token);
                      handler->Invoke(request);
                  },
                  _deps.random);
}

void PlayerSystem::SetUpRangedCombat(CombatLoadout& loadout, const WeaponLook& look,
                                     platform::CancellationToken cancellationToken) {
    InstantiateGearWeapon(loadout, look, cancellationToken);
    const RangedWeaponData& rangedData = *loadout.rangedData;
    loadout.maximumAimingDistance = rangedData.maximumDistanceForAiming;
    loadout.armAngleAdjustment = rangedData.armAngleAdjustment;
    // Must be set before BeginAiming, which starts no per-frame aiming for a multi-target weapon
    // that is already evolved.
    loadout.multiTargetAiming = rangedData.enableMultiTargetAiming;
    BeginAiming(loadout, cancellationToken);

    const auto& configuration = _deps.weaponSystemConfiguration;
    // If the weapon has no ranged component the cast gives null, and the HUD, magazine, level
    // table and powerup steps below are skipped.
    loadout.rangedWeapon = dynamic_cast<WeaponComponentRange*>(loadout.weapon.Get());
    const auto& entry = configuration->rangedWeaponsDict.At(loadout.name);
    if (auto* live = loadout.rangedWeapon.Get()) {
        // A HUD without a bullet counter makes this cast null, and the weapon is then handed an
        // empty display.
        live->SetHudScreen(std::dynamic_pointer_cast<IBulletCounterDisplay>(_quorvexHudScreen));
        live->SetMagazineSize(configuration->Ranged(loadout.name, loadout.rarity, loadout.CurrentLevel()).magazineSize);
        // The table for this rarity is copied into a shared object, so the weapon does not rely on
        // the configuration's own storage.
        live->InjectWeaponData(
            std::make_shared<const RangedLevelTable>(entry.rangedWeaponsDict.At(loadout.rarity).weaponParameters));
        RegisterWeaponWithPowerups(*live, entry.passivePowerupId, loadout);
        // One queued target per bullet: a magazine of 6 makes RefreshTargetQueue ask for up to 6
        // enemies. Read after SetMagazineSize, so it reflects the weapon's present level.
        loadout.enemySearchSize = live->GetMagazineSize();
        InjectReloadAudioSound(live);
    }
}

void PlayerSystem::SetUpMeleeCombat(CombatLoadout& loadout, const WeaponLook& look,
                                    platform::CancellationToken cancellationToken) {
    InstantiateGearWeapon(loadout, look, cancellationToken);
    // Set before BeginAiming, which for melee stores the weapon data and attack speed but starts
    // no aiming. The loop also uses it to choose the melee table for the cooldown.
    loadout.isMelee = true;
    BeginAiming(loadout, cancellationToken);

    // AddMeleeAttacks copies this root into its lambda, so it has to be allocated by then.
    loadout.detachedRoot = _deps.sceneSystem->AllocateChildRootNode(Texts::DETACHED_WEAPON_ROOT_NAME);
    platform::ObjectRef<WeaponComponentMelee> meleeWeapon = dynamic_cast<WeaponComponentMelee*>(loadout.weapon.Get());
    const auto& entry = _deps.weaponSystemConfiguration->meleeWeaponsDict.At(loadout.name);
    if (auto* live = meleeWeapon.Get()) {
        live->InjectWeaponData(
            std::make_shared<const MeleeLevelTable>(entry.meleeWeaponsDict.At(loadout.rarity).weaponParameters));
    }
    _attackSpeed = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerCdr);
    AddMeleeAttacks(loadout, meleeWeapon, cancellationToken);
    if (auto* live = loadout.weapon.Get()) RegisterWeaponWithPowerups(*live, entry.passivePowerupId, loadout);
}

// Fills the list that the combat loop runs in each round. Regular melee data gets three functions:
// sweep, melee combat and arm animation. The axe and the hammer get melee combat alone, after
// being given their own data. Another kind of melee weapon gets none, and its rounds then consist
// of the cooldown.
void PlayerSystem::AddMeleeAttacks(CombatLoadout& loadout, platform::ObjectRef<WeaponComponentMelee> meleeWeapon,
                                   platform::CancellationToken cancellationToken) {
    const auto combat = _deps.playerCombatSystem;
    const auto& weaponData = loadout.weaponData;
    // Reads _attackSpeed when it is called, not when it is built, so it follows the value the loop
    // refreshes. The weapon, data, roots and token are captured by value and stay as they were at
    // set-up.
    auto meleeCombat = [this, combat, meleeWeapon, meleeData = std::dynamic_pointer_cast<const MeleeWeaponData>(weaponData),
                        detachedRoot = loadout.detachedRoot, bulletRoot = loadout.bulletRoot, cancellationToken] {
        return combat->StartMeleeCombat(meleeWeapon, meleeData, _attackSpeed, detachedRoot, bulletRoot,
                                        cancellationToken);
    };
    // Resolved at each call, like the range slot in InjectBanana: a destroyed view gives null.
    const auto meleeSlot = [view = _playerView]() -> platform::Transform* {
        auto* live = view.Get();
        return live ? live->GetMeleeWeaponSlot() : nullptr;
    };
    const auto& configuration = _deps.weaponSystemConfiguration;
    auto& functions = loadout.meleeFunctions;
    // Regular weapons are recognised by the type of their data, the axe and the hammer by the
    // controller on the weapon object.
    if (auto regular = std::dynamic_pointer_cast<const RegularMeleeData>(weaponData)) {
        functions.push_back([combat, meleeWeapon, regular, cancellationToken] {
            return combat->StartSweepAnimation(meleeWeapon, regular, cancellationToken);
        });
        functions.push_back(meleeCombat);
        functions.push_back([this, combat, meleeWeapon, weaponData, cancellationToken] {
            return combat->DoArmAnimation(meleeWeapon, _attackSpeed, weaponData, cancellationToken);
        });
    } else if (auto* axe = dynamic_cast<WeaponAxeController*>(loadout.weapon.Get())) {
        axe->Inject(_deps.gearConfig->axeWeaponData, meleeSlot, configuration, _deps.playerStatsSystem, _deps.random);
        functions.push_back(meleeCombat);
    } else if (auto* hammer = dynamic_cast<WeaponHammerController*>(loadout.weapon.Get())) {
        hammer->Inject(_deps.gearConfig->hammerWeaponData, meleeSlot, _deps.playerStatsSystem, configuration,
                       _deps.random);
        functions.push_back(meleeCombat);
    }
}

void PlayerSystem::InstantiateGearWeapon(CombatLoadout& loadout, const WeaponLook& look,
                                         platform::CancellationToken cancellationToken) {
    loadout.weapon = _deps.playerCombatSystem->InstantiateAndSetupWeapon(look.prefab, loadout.rarity, look.sprite,
                                                                         loadout.weaponData, cancellationToken);
    SetInstantiatedWeapon(loadout.weapon);
    if (auto* live = loadout.weapon.Get()) {
        // Assigning replaces the subscription to an earlier weapon, so level events of a weapon no
        // longer in use stop arriving here.
        _weaponLevelSubscription = live->OnWeaponLevelChangedEvent.Subscribe(
            [this](PresentationWeaponLevel level) { OnWeaponLevelChangedEvent(level); });
        live->InjectHapticsAndCameraShakeHandlers(_deps.hapticServiceActivateHandler,
                                                  _deps.cameraShakeServiceActivateHandler);
    }
    // Comes after SetInstantiatedWeapon because the powerup system reaches the weapon through the
    // callback it was given in Initialize.
    _deps.playerPowerupSystem->UpdateWeaponLevelAsAPowerup();
}

void PlayerSystem::BeginAiming(const CombatLoadout& loadout, platform::CancellationToken cancellationToken) {
    // Both fields are stored ahead of the early returns, since OnWeaponLevelChangedEvent needs the
    // data and the melee functions need the speed.
    _weaponData = loadout.weaponData;
    _attackSpeed = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerCdr);
    // Melee weapons never aim; an evolved multi-target gun aims shot by shot instead.
    if (loadout.isMelee) return;
    if (loadout.rangedData && loadout.multiTargetAiming && loadout.CurrentLevel() == PresentationWeaponLevel::Evolution) {
        return;
    }
    // Runs beside the attack loop, not inside it, so the arm follows enemies during cooldowns as
    // well.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(StartAutoAim(
                               _attackSpeed, loadout.maximumAimingDistance, loadout.armAngleAdjustment, cancellationToken)),
                           ForgetContexts::PlayerStateSystem1);
}

void PlayerSystem::RegisterWeaponWithPowerups(WeaponComponentBase& weapon, PowerupId passivePowerupId,
                                              const CombatLoadout& loadout) {
    const auto& powerups = _deps.playerPowerupSystem;
    powerups->SetPassivePowerupForWeapon(passivePowerupId);
    powerups->SetWeaponPowerupData(weapon.GetWeaponPowerupData());
    auto [sprite, evolutionSprite] = weapon.GetWeaponPowerupSprites();
    powerups->SetWeaponPowerupSprites(sprite, evolutionSprite);
    powerups->SetWeaponInfo(loadout.name, loadout.rarityText);
    // Optional, unlike the powerup system. It gets the same data, sprites and names, so a change
    // to one group of calls belongs in the other too.
    if (auto& luckyChest = _deps.luckyChestSystem) {
        luckyChest->SetWeaponData(weapon.GetWeaponPowerupData(), sprite, evolutionSprite, loadout.name,
                                  loadout.rarityText);
    }
}

void PlayerSystem::AimAtNextQueuedTarget(const CombatLoadout& loadout, std::deque<EnemyRef>& targets,
                                         float& lastTargetRefreshTime) {
    const float now = platform::Runtime::Current().time();
    // With three targets queued, three shots take one each and the fourth refills the queue. The
    // interval forces a refill earlier, so that a long queue does not send shots at enemies that
    // were near some time ago.
    if (targets.empty() || now - lastTargetRefreshTime > MagicNumbers::MULTI_TARGET_REFRESH_INTERVAL) {
        RefreshTargetQueue(targets, loadout.enemySearchSize, loadout.maximumAimingDistance);
        lastTargetRefreshTime = now;
    }
    EnemyRef target;
    if (!targets.empty()) {
        target = targets.front();
        targets.pop_front();
    }
    // The target may have died or moved away since it was queued. The arm then keeps its last
    // angle, and the target is used up all the same.
    if (target && !IsEnemyOutOfRange(target, loadout.maximumAimingDistance)) {
        _deps.playerCombatSystem->UpdateArmRotation(target->transform()->localPosition(), loadout.armAngleAdjustment);
    }
}

void PlayerSystem::SetInstantiatedWeapon(platform::ObjectRef<WeaponComponentBase> weapon) {
    _instantiatedWeapon = weapon;
    // The object is remembered beside the component because hiding, showing and the activity check
    // work on the object. An empty weapon clears both.
    auto* live = weapon.Get();
    _instantiatedWeaponObject = live ? live->gameObject() : nullptr;
}

float PlayerSystem::NegativeCdrPercentage(const std::string& weaponName, GearRarityType rarity,
                                          PresentationWeaponLevel level, bool isMelee) const {
    const auto& configuration = *_deps.weaponSystemConfiguration;
    // Melee and ranged weapons sit in separate tables, so isMelee has to match the weapon or its
    // name is looked up in the wrong one.
    return isMelee ? configuration.Melee(weaponName, rarity, level).negativeCdrPercentage
                   : configuration.Ranged(weaponName, rarity, level).negativeCdrPercentage;
}

platform::Task<> PlayerSystem::StartAutoAim(float /*attackSpeed*/, float maximumAimingDistance, float armAngleAdjustment,
                                            platform::CancellationToken cancellationToken) {
    const auto systemCts = _systemCts;
    const auto combat = _deps.playerCombatSystem;
    // Disposal ends the loop too: it reads this system every frame.
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, systemCts->Token()});
    const platform::CancellationToken linked = linkedSource.Token();
    while (!cancellationToken.IsCancellationRequested() && !_shouldStopRegularAutoAim) {
        // The raw pointer is used before the wait and fetched again next frame, as the enemy may
        // be destroyed in between. With no enemy in range the arm keeps its last angle.
        if (auto* enemy = FindTheNearestEnemy(maximumAimingDistance).Get()) {
            combat->UpdateArmRotation(enemy->transform()->localPosition(), armAngleAdjustment);
        }
        co_await platform::NextFrame(linked);
    }
}

void PlayerSystem::OnWeaponLevelChangedEvent(PresentationWeaponLevel level) {
    const auto* ranged = dynamic_cast<const RangedWeaponData*>(_weaponData.get());
    if (ranged && ranged->enableMultiTargetAiming && level == PresentationWeaponLevel::Evolution) {
        // StartAutoAim sees this at its next frame and ends, leaving the arm to
        // AimAtNextQueuedTarget. With both running, the arm would be pulled between two targets.
        _shouldStopRegularAutoAim = true;
    }
}

void PlayerSystem::InjectReloadAudioSound(WeaponComponentRange* weapon) {
    // Other ranged weapons match neither cast and keep the reload sound they came with.
    if (dynamic_cast<WeaponShotgunController*>(weapon)) {
        weapon->SetReloadSound(WeaponSounds::ShotgunReload);
    } else if (dynamic_cast<WeaponRevolverController*>(weapon)) {
        weapon->SetReloadSound(WeaponSounds::GoldenRevolverReload);
    }
}

void PlayerSystem::RefreshTargetQueue(std::deque<EnemyRef>& queue, int32_t maximumTargets, float maximumDistance) {
    queue.clear();
    // FindKNearestEnemy applies no distance limit, so the range is checked here. The queue can
    // therefore be shorter than maximumTargets, or empty, and keeps the order in which the enemies
    // were found.
    for (auto& enemy : FindKNearestEnemy(maximumTargets)) {
        if (enemy && !IsEnemyOutOfRange(enemy, maximumDistance)) queue.push_back(std::move(enemy));
    }
}

// True from the moment health reaches zero, while the death visuals may still be running; their
// end is reported by DidPlayerDeathAnimationFinish.
bool PlayerSystem::IsPlayerDeadLogically() { return CurrentHealth() <= 0.0f; }

// Reading the flag clears it: one finished death gives true once and false on the next poll, so a
// second poller could miss it.
bool PlayerSystem::DidPlayerDeathAnimationFinish() {
    bool finished = _didPlayerDeathAnimationFinished;
    _didPlayerDeathAnimationFinished = false;
    return finished;
}

float PlayerSystem::GetMaxHealth() { return _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth); }

// A fraction despite the name: 50 of 200 health gives 0.25. RevivePlayer, by contrast, takes its
// percentage on a scale of 0 to 100.
float PlayerSystem::GetCurrentHealthPercentage() { return CurrentHealth() / GetMaxHealth(); }

// Switches back on what DoPlayerDeath switched off: the powerup root, the gear, the weapon, the
// overrider and the collecting progress. It also clears _isDeathSequenceRunning, without which the
// next death would start no sequence.
void PlayerSystem::RevivePlayer(float healthPercentage) {
    _isGameLost = false;
    // DealDamage sets this as well; here it also covers a player whose level began with no health
    // left.
    _levelState->playerRelatedData->hasTakenDamageThisRun = true;
    float maxHealth = GetMaxHealth();
    if (auto* root = _powerupRoot.Get()) root->gameObject()->SetActive(true);
    _shouldStopPlayerCombat = false;
    ToggleOverrider(true);
    // A percentage of 50 with a maximum of 200 gives 50 / 100 * 200 = 100 health.
    float health = healthPercentage / 100.0f * maxHealth;
    SetCurrentHealth(health);
    _deps.playerStatsSystem->TriggerHealthChanged(health, maxHealth);
    if (auto* view = _playerView.Get()) {
        view->UpdateHealthBar(health, maxHealth);
        view->ResetPlayerCharacterAfterRevive();
        view->SetGearVisibility(true);
    }
    SetWeaponState(true);
    if (_joystick) _joystick->SetActive(true);
    _deps.playerCollectingSystem->DisableGlomiteProgress(false);
    _quorvexHudScreen->HideDeathScreen();
    _isDeathSequenceRunning = false;
    // DoPlayerDeath stored the state with the player dead. Storing again at the end replaces that
    // with the restored health.
    StoreLevelState();
}

// Takes a full bar's worth of damage and starts the sequence itself. The hit handlers may ask for
// it again right afterwards, and the guard in StartDeathSequence drops that second request.
void PlayerSystem::KillPlayer() {
    DealDamage(GetMaxHealth());
    StartDeathSequence(ForgetContexts::PlayerSystem4);
}

void PlayerSystem::SetWeaponState(bool state) {
    if (auto* weapon = _instantiatedWeaponObject.Get()) weapon->SetActive(state);
}

void PlayerSystem::ToggleInvincibility() {
    _isDebugInvincible = !_isDebugInvincible;
    if (!_isDebugInvincible) return;
    if (auto* view = _playerView.Get()) view->PlayInvincibleParticle();
}

void PlayerSystem::ApplySpeedSlowdown(float percentage) { _deps.playerStatsSystem->ApplySpeedModifier(percentage); }
void PlayerSystem::RemoveSpeedSlowdown() { _deps.playerStatsSystem->RemoveSpeedModifier(); }

// Gives null before the player is spawned and after it is destroyed, so callers have to check.
platform::Transform* PlayerSystem::GetPlayerTransform() const {
    auto* player = _instantiatedPlayerPrefab.Get();
    return player ? player->transform() : nullptr;
}

void PlayerSystem::PlaySound(const std::string& soundId, platform::CancellationToken cancellationToken) {
    if (!_deps.playSoundHandler) return;
    PlaySoundRequest request;
    request.id = soundId;
    request.cancellationToken = std::move(cancellationToken);
    _deps.playSoundHandler->Invoke(request);
}

void PlayerSystem::OnPlayerGetHit(const platform::Collision& collision) {
    auto* other = collision.gameObject;
    // The hit that killed the player has started the death sequence, so later contacts are dropped
    // and replay no hit visual, haptics or sound.
    if (IsPlayerDeadLogically() || !other) return;
    const std::string layer = platform::LayerMask::LayerToName(other->layer());
    if (layer == LayerNames::LAYER_ENEMY_PROJECTILES) {
        // Boss projectiles and explosions are the only solid projectiles: anything else on this
        // layer is a content error.
        if (auto* bossProjectile = other->GetComponent<BaseBossProjectile>()) {
            // BossAttackBehind still reads the owner from this component further down, so the
            // projectile has to stay readable until this call ends.
            bossProjectile->DespawnWithScaleOut();
        } else if (!other->GetComponent<EnemyBossExplosion>()) {
            GameLogger::LogError(other->name +
                                 " doesn't have BaseBossProjectile or EnemyBossExplosion attached. Maybe bad layering");
            return;
        }
    } else if (layer == LayerNames::LAYER_SLASH) {
        // The slash must stop blocking the player once it has landed.
        if (collision.collider) collision.collider->isTrigger = true;
    } else if (layer != LayerNames::LAYER_ENEMIES && layer != LayerNames::LAYER_SKY_ENEMIES) {
        return;
    }
    auto* attacker = other->GetComponent<EnemyBehaviourBase>();
    // A slash is an object of its own, so the enemy it reports replaces whatever the lookup above
    // found.
    if (auto* slash = other->GetComponent<EnemyBossSlash>()) attacker = slash->GetEnemyBehaviorBase();
    // A boss that rams the player ends its dash.
    if (auto* boss = dynamic_cast<EnemyBehaviourBoss*>(attacker)) boss->OnDashHitPlayer();
    // With an attacker its own attack counts. Without one the hit comes from a boss projectile or
    // explosion, whose attack is read through its owner, and the buffed flag is then false.
    TryToDealDamage(attacker ? attacker->GetEnemyAtk() : BossAttackBehind(other), attacker && attacker->IsFtueBuffed());
    // Plays whatever TryToDealDamage decided, so a hit that was absorbed is still heard.
    PlayHitSound();
    if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem1);
}

void PlayerSystem::OnPlayerTriggerEnter(platform::Collider2D* other) {
    if (IsPlayerDeadLogically() || !other) return;
    auto* object = other->gameObject();
    const std::string layer = platform::LayerMask::LayerToName(object->layer());
    // Touching an enemy's body is handled by OnPlayerGetHit. On this layer a trigger matters here
    // just for puddles and spikes, and anything else is ignored.
    if (layer == LayerNames::LAYER_ENEMIES) {
        if (auto* puddle = object->GetComponent<EnemySlimePuddle>()) {
            if (puddle->IsActive()) {
                // The puddle entered last counts: after entering A and then B, leaving A changes
                // nothing and leaving B lifts the slowdown.
                _currentSlimePuddle = puddle;
                // The puddle holds a fraction while the modifier is given in percent, so 0.3
                // becomes 30.
                ApplySpeedSlowdown(puddle->GetSpeedReductionPercentage() * 100.0f);
            }
            return;
        }
        // Spikes hurt past every rule of TryToDealDamage and make no hit sound.
        if (auto* spike = object->GetComponent<TetanosSpike>()) {
            // DealDamage still applies the debug switch and the health floor. What this call skips
            // is armor, timed invincibility, last hope and the chance roll.
            DealDamage(spike->GetAtkValue());
            // Bound to the spike's own token, so the animation ends with the spike and not with
            // this system.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(spike->DoTriggerOutAnimation(spike->DestroyToken())),
                                   "TetanosSpike4");
            if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
            return;
        }
        if (auto* spike = object->GetComponent<PigManSpike>()) {
            DealDamage(spike->GetDmgValue());
            if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
        }
        return;
    }
    if (layer != LayerNames::LAYER_ENEMY_PROJECTILES) return;
    EnemyBehaviourBase* attacker = nullptr;
    if (auto* projectile = object->GetComponent<EnemyProjectile>()) {
        attacker = projectile->GetEnemyBehaviourRange();
        projectile->Despawn();
    } else if (auto* bossProjectile = object->GetComponent<BaseBossProjectile>()) {
        auto* boss = bossProjectile->GetEnemyBehaviourBoss();
        attacker = boss ? boss->GetBossBehaviour() : nullptr;
        bossProjectile->Despawn();
    }
    // A projectile whose owner is gone has been despawned above and ends here, with no damage and
    // no sound.
    if (!attacker) return;
    TryToDealDamage(attacker->GetEnemyAtk(), attacker->IsFtueBuffed());
    PlayHitSound();
    if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
}

void PlayerSystem::OnPlayerTriggerExit(platform::Collider2D* other) {
    // A collected drop leaves through its destruction: nothing of it can be read then.
    if (!other || other->IsDestroyed()) return;
    auto* object = other->gameObject();
    if (platform::LayerMask::LayerToName(object->layer()) != LayerNames::LAYER_ENEMIES) return;
    auto* puddle = object->GetComponent<EnemySlimePuddle>();
    // Leaving a puddle other than the one that slows the player changes nothing.
    if (!puddle || _currentSlimePuddle != puddle) return;
    ForgetSlimePuddle();
}

// Death and Dispose call this as well, since the player may not leave the puddle in the normal way
// then. Without a current puddle no modifier is removed.
void PlayerSystem::ForgetSlimePuddle() {
    if (!_currentSlimePuddle) return;
    RemoveSpeedSlowdown();
    _currentSlimePuddle = nullptr;
}

// The order of the rules matters. Debug invincibility beats the rest, a buffed attacker kills
// through armor and timed invincibility, and after that come the health floor, last hope and the
// chance roll. DealDamage(0) stands for a hit that is shown and felt but takes no health.
void PlayerSystem::TryToDealDamage(float attack, bool isFtueBuffed) {
    if (_isDebugInvincible) return;
    if (isFtueBuffed) {
        KillPlayer();
        return;
    }
    if (_isInvincible) return;
    // Armor halves the attack, so 30 becomes 15, and the rules below work with the reduced value.
    float damage = _hasArmorDamageReduction ? attack * 0.5f : attack;
    if (_isFtueInvincibilityEnabled) {
        float health = CurrentHealth();
        float floor = _ftueMinHealthPercentage * GetMaxHealth();
        // With health 50 and a floor of 30, damage 40 is cut to min(40, 20) = 20 and health ends
        // at 30. Damage 10 stays above the floor and is dealt in full.
        DealDamage(health - std::max(floor, health - std::min(damage, health - floor)));
        return;
    }
    // The hit that would have finished the player is swallowed and starts a spell of
    // invincibility. It has to be tested before the damage is applied, since it looks at the
    // health that would be left.
    if (ShouldDoLastHope(damage)) {
        DealDamage(0.0f);
        TaskExtensions::Forget(platform::SuppressCancellationThrow(DoLastHopeBigSkill(_systemCts->Token())),
                               ForgetContexts::PlayerSystem5);
        return;
    }
    // In this chapter a hit costs health just when the draw is 0; other draws show the hit without
    // damage.
    if (GetLiveChapter() == CHAPTER_FTUE && platform::Random::Range(0, PLAYER_DAMAGE_CHANCE_OUT_OF) != 0) {
        DealDamage(0.0f);
        return;
    }
    DealDamage(damage);
}

bool PlayerSystem::ShouldDoLastHope(float damage) {
    // ApplyInvincibilityForDuration sets this flag when called for a big skill, which limits last
    // hope to once per run.
    if (_levelState->playerRelatedData->hasBeenInvincibleThisRun) return false;
    const auto& handler = _deps.getCurrentEvolveUnlockedBigSkillHandler;
    // Unlocks are compared by order, so having reached a skill beyond LAST_HOPE counts as owning
    // it too. Without a handler the skill counts as locked.
    if (!handler || handler->Invoke({}).newEvolveUnlockedBigSkill < LAST_HOPE) return false;
    // With 30 health, damage 29 leaves 1 and triggers it, while damage 28 leaves 2 and is dealt as
    // usual.
    return CurrentHealth() - damage <= 1.0f;
}

platform::Task<> PlayerSystem::ApplyInvincibilityForDuration(float seconds, bool playParticle, bool isBigSkill,
                                                             platform::CancellationToken cancellationToken) {
    if (seconds <= 0.0f) co_return;
    _isInvincible = true;
    ++_activeInvincibilitySources;
    if (isBigSkill) _levelState->playerRelatedData->hasBeenInvincibleThisRun = true;
    if (auto* view = _playerView.Get(); view && playParticle) view->PlayInvincibleParticle();
    co_await platform::Delay(seconds, cancellationToken);
    // Overlapping sources are counted so that the first to end does not cut the others short. If
    // one of 5 seconds starts at 0 and one of 3 seconds at 4, the count drops to 1 at second 5 and
    // protection lasts until second 7.
    if (--_activeInvincibilitySources <= 0) {
        _activeInvincibilitySources = 0;
        _isInvincible = false;
    }
}

platform::Task<> PlayerSystem::DoLastHopeBigSkill(platform::CancellationToken cancellationToken) {
    co_await ApplyInvincibilityForDuration(INVINCIBLE_DELAY, true, true, std::move(cancellationToken));
}

// Gives null when the level, a chapter index of 0 or more, the configuration or its entry is
// missing. The getters below turn that into a duration of 0, which the collecting handler takes as
// no effect.
const ChapterPickupDropChestConfiguration* PlayerSystem::CurrentChapterPickups() const {
    const auto& level = _levelState ? _levelState->levelRelatedData : nullptr;
    if (!level || level->currentChapter < 0 || !_deps.chapterConfiguration) return nullptr;
    const auto& chapters = *_deps.chapterConfiguration;
    level::ChapterData chapter;
    if (!chapters.chapters.TryGetValue(chapters.GetChapterIdFromZeroBasedIndex(level->currentChapter), chapter)) {
        return nullptr;
    }
    // The chapter is a local copy, but the object returned is merely referred to by it and does
    // not end with it.
    return chapter.chapterPickupDropChestConfiguration.Get();
}

float PlayerSystem::GetArmorDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->armorDurationSeconds : 0.0f;
}

float PlayerSystem::GetFreezeDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->freezeDurationSeconds : 0.0f;
}

float PlayerSystem::GetInvincibilityDurationForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    return pickups ? pickups->invincibilityDurationSeconds : 0.0f;
}

std::pair<float, float> PlayerSystem::GetAttackBuffForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    // A multiplier of 1 leaves damage unchanged, and the handler's test rejects it as no buff.
    return pickups ? std::pair{pickups->attackMultiplier, pickups->attackDurationSeconds} : std::pair{1.0f, 0.0f};
}

std::pair<float, float> PlayerSystem::GetSpeedBuffForCurrentChapter() const {
    const auto* pickups = CurrentChapterPickups();
    // Here 0 means no buff, not a standstill: the handler and ApplySpeedBuff both ask for a
    // multiplier above 0 before it reaches the controller.
    return pickups ? std::pair{pickups->speedMultiplier, pickups->speedDurationSeconds} : std::pair{0.0f, 0.0f};
}

void PlayerSystem::ForgetBuff(platform::Task<> task, const char* context) {
    TaskExtensions::ForgetQuietly(std::move(task), context);
}

void PlayerSystem::OnGenericComponentCollectedMessage(const GenericComponentCollectedMessage& message) {
    // The timed effects started below outlast this handler, so they run on the system token and
    // Dispose can end them.
    auto token = _systemCts->Token();
    auto* view = _playerView.Get();
    switch (message.bakedDropType) {
        case BakedDropType::Armor: {
            float seconds = GetArmorDurationForCurrentChapter();
            if (seconds <= 0.0f) return;
            ForgetBuff(ApplyArmorDamageReductionForDuration(seconds, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayArmorBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Health:
            // The collecting system has added the health already.
            if (view) {
                view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
                view->PlayHealthPickupParticle();
            }
            return;
        case BakedDropType::Freeze: {
            float seconds = GetFreezeDurationForCurrentChapter();
            if (seconds <= 0.0f) return;
            if (_deps.gameplayFreezeService) _deps.gameplayFreezeService->Freeze();
            platform::ObjectRef<platform::GameObject> effect;
            auto camera = _deps.playerCameraSystem ? _deps.playerCameraSystem->GetCamera() : nullptr;
            auto* prefab =
                _deps.pickupItemsConfiguration ? _deps.pickupItemsConfiguration->freezeParticlePrefab.Get() : nullptr;
            if (prefab && camera) {
                effect = platform::Instantiate(prefab, camera->transform()->parent());
                // Recorded so that Dispose can destroy a particle whose timer it has cancelled.
                _activeFreezeParticles.push_back(effect);
            }
            // Started even when no particle could be made, because this task also calls the
            // Unfreeze that ends the Freeze above.
            ForgetBuff(DestroyFreezeParticleAfterDuration(effect, seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Speed: {
            auto [multiplier, seconds] = GetSpeedBuffForCurrentChapter();
            if (multiplier > 0.0f && seconds > 0.0f) {
                ForgetBuff(ApplySpeedBuff(multiplier, seconds, token), ForgetContexts::PlayerSystem8);
            }
            if (view && seconds > 0.0f) ForgetBuff(view->PlaySpeedBuffParticle(seconds, token), ForgetContexts::PlayerSystem8);
            return;
        }
        case BakedDropType::Invincibility: {
            float seconds = GetInvincibilityDurationForCurrentChapter();
            if (seconds <= 0.0f) return;
            ForgetBuff(ApplyInvincibilityForDuration(seconds, true, true, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayInvincibilityBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        case BakedDropType::Attack: {
            auto [multiplier, seconds] = GetAttackBuffForCurrentChapter();
            if (multiplier <= 1.0f || seconds <= 0.0f) return;
            ForgetBuff(ApplyAttackBuffForDuration(multiplier, seconds, token), ForgetContexts::PlayerSystem7);
            if (view) ForgetBuff(view->PlayAttackBuffParticle(seconds, token), ForgetContexts::PlayerSystem7);
            return;
        }
        default:
            return;
    }
}

void PlayerSystem::OnPowerupChosenMessage(const PowerupChosenMessage& message) {
    // These two can change the current or the maximum health, and the bar depends on both values.
    if (message.powerupId != PowerupId::Health && message.powerupId != PowerupId::MaxHealth) return;
    if (auto* view = _playerView.Get()) view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
}

platform::Task<> PlayerSystem::ApplyArmorDamageReductionForDuration(float seconds,
                                                                    platform::CancellationToken cancellationToken) {
    if (seconds <= 0.0f) co_return;
    _hasArmorDamageReduction = true;
    co_await platform::Delay(seconds, cancellationToken);
    _hasArmorDamageReduction = false;
}

platform::Task<> PlayerSystem::ApplyAttackBuffForDuration(float multiplier, float seconds,
                                                          platform::CancellationToken cancellationToken) {
    if (multiplier <= 1.0f || seconds <= 0.0f) co_return;
    // Keeps the stats alive over the wait, so that the multiplier can be set back without going
    // through this object.
    auto stats = _deps.playerStatsSystem;
    stats->SetDamageMultiplier(multiplier);
    co_await platform::Delay(seconds, cancellationToken);
    stats->SetDamageMultiplier(1.0f);
}

platform::Task<> PlayerSystem::ApplySpeedBuff(float multiplier, float seconds, platform::CancellationToken cancellationToken) {
    if (multiplier <= 0.0f || seconds <= 0.0f) co_return;
    if (auto* controller = _playerController.Get()) controller->SetSpeedMultiplier(multiplier);
    co_await platform::Delay(seconds, cancellationToken);
    // Looked up again after the wait, since the player may have been destroyed meanwhile.
    if (auto* controller = _playerController.Get()) controller->SetSpeedMultiplier(1.0f);
}

platform::Task<> PlayerSystem::DestroyFreezeParticleAfterDuration(platform::ObjectRef<platform::GameObject> effect,
                                                                  float seconds,
                                                                  platform::CancellationToken cancellationToken) {
    co_await platform::Delay(seconds, cancellationToken);
    // The reference is empty when there was no prefab or camera, and may be dead by now. Unfreeze
    // is called in these cases too, to match the Freeze from the pickup.
    if (auto* live = effect.Get()) {
        std::erase(_activeFreezeParticles, effect);
        platform::Object::Destroy(live);
    }
    if (_deps.gameplayFreezeService) _deps.gameplayFreezeService->Unfreeze();
}

// Applies the damage and shows it, but does not start the death sequence: that is left to the
// callers, which check the health afterwards. A damage of 0 still plays the hit visual and the
// haptics.
void PlayerSystem::DealDamage(float damage) {
    if (damage > 0.0f && _isDebugInvincible) return;
    _deps.playerStatsSystem->DealDamageToPlayer(damage);
    // Hits shown with 0 damage do not count, so a run with nothing but those remains undamaged.
    if (damage > 0.0f) _levelState->playerRelatedData->hasTakenDamageThisRun = true;
    SendHaptics(HapticFeedbackData::ActionsUsingHaptic::PlayerHit);
    auto* view = _playerView.Get();
    if (view) {
        view->DoPlayerHitVisual();
        view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
    }
    // Catches damage that did not pass through TryToDealDamage, such as spikes. With a floor of
    // 30, health 40 and a spike of 20 leave 20, which is raised to 30, and the bar is drawn again
    // because it already showed the lower value.
    if (!_isFtueInvincibilityEnabled) return;
    float floor = _ftueMinHealthPercentage * GetMaxHealth();
    if (CurrentHealth() < floor) {
        SetCurrentHealth(floor);
        if (view) view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
    }
}

namespace {

// Ignores z and skips the square root, so results must be compared with squared distances. Offsets
// of 3 and 4 give 25, which is exactly within a range of 5.
float SquaredDistance2D(platform::Vector3 a, platform::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Destroyed enemies are rejected before anything is asked of them, so the searches may dereference
// an enemy that passed.
bool IsTargetable(const EnemyRef& enemy) {
    const auto* live = enemy.Get();
    return live && live->IsTargetableByAutoAim();
}

}  // namespace

std::shared_ptr<SpatialList<EnemyBehaviourBase>> PlayerSystem::EnemyList() {
    // Without a handler there is no list, and the searches below then report no enemies.
    return _deps.getEnemyListHandler ? _deps.getEnemyListHandler->Invoke({}).enemies : nullptr;
}

platform::Vector3 PlayerSystem::PlayerPosition() const {
    auto* player = GetPlayerTransform();
    // Without a player object the searches measure from the zero vector instead of failing.
    return player ? player->position() : platform::Vector3{};
}

EnemyRef PlayerSystem::FindTheNearestEnemy(float maximumDistance) {
    const auto enemies = EnemyList();
    if (!enemies) return nullptr;
    const platform::Vector3 player = PlayerPosition();
    const float limit = maximumDistance * maximumDistance;
    float best = std::numeric_limits<float>::infinity();
    const EnemyRef* nearest = nullptr;
    for (const EnemyRef& enemy : *enemies) {
        if (!IsTargetable(enemy)) continue;
        const float distance = SquaredDistance2D(player, enemy->transform()->position());
        // An enemy exactly at the maximum distance still counts. Of two equally near, the one met
        // first stays.
        if (distance > limit || distance >= best) continue;
        best = distance;
        // Points into the list, which the shared pointer above keeps alive, and is copied on
        // return.
        nearest = &enemy;
    }
    return nearest ? *nearest : nullptr;
}

std::vector<EnemyRef> PlayerSystem::FindTheNearestEnemies(int32_t count, float maximumDistance,
                                                                        platform::Vector3 searchPosition) {
    const auto enemies = EnemyList();
    if (!enemies || count <= 0) return {};
    const float limit = maximumDistance * maximumDistance;
    std::vector<EnemyRef> found;
    // Asks for twice as many candidates to make up for those that cannot be targeted. A count of 3
    // looks at up to 6, and if 4 of these drop out, 2 are returned even though others may stand
    // farther off.
    for (auto& enemy : enemies->FindClosestN(searchPosition, count * 2)) {
        if (static_cast<int32_t>(found.size()) >= count) break;
        if (IsTargetable(enemy) && SquaredDistance2D(searchPosition, enemy->transform()->position()) <= limit) {
            found.push_back(std::move(enemy));
        }
    }
    return found;
}

std::vector<EnemyRef> PlayerSystem::FindTheNearestEnemiesWithinDistance(float maximumDistance,
                                                                                      platform::Vector3 searchPosition) {
    const auto enemies = EnemyList();
    if (!enemies) return {};
    auto found = enemies->FindWithinDistance(searchPosition, maximumDistance);
    // The distance was dealt with by the list itself, so what remains is to drop enemies that
    // cannot be targeted.
    std::erase_if(found, [](const EnemyRef& enemy) { return !IsTargetable(enemy); });
    return found;
}

// Doubles the candidates like FindTheNearestEnemies, but measures from the player and sets no
// range.
std::vector<EnemyRef> PlayerSystem::FindKNearestEnemy(int32_t k) {
    const auto enemies = EnemyList();
    if (!enemies || k <= 0) return {};
    std::vector<EnemyRef> found;
    for (auto& enemy : enemies->FindKNearest(PlayerPosition(), k * 2)) {
        if (static_cast<int32_t>(found.size()) >= k) break;
        if (IsTargetable(enemy)) found.push_back(std::move(enemy));
    }
    return found;
}

bool PlayerSystem::IsEnemyOutOfRange(const EnemyRef& enemy, float maximumDistance) const {
    const auto* live = enemy.Get();
    // A destroyed enemy counts as out of range, so callers need no check of their own. One exactly
    // at the limit is still in range, as in FindTheNearestEnemy.
    if (!live) return true;
    return SquaredDistance2D(PlayerPosition(), live->transform()->position()) > maximumDistance * maximumDistance;
}

void PlayerSystem::UpdatePlayerMovement() {
    auto direction = _joystick ? _joystick->Direction() : platform::Vector2::zero();
    // A squared length of 1e-10 is a stick deflection of 0.00001. HandleWalkingDustParticle uses
    // the same threshold, and the two have to agree or dust would appear under an idle player.
    if (direction.sqrMagnitude() < 1e-10f) {
        TrySetAnimatorSpeedParam(PlayerAnimation::Idle);
    } else {
        DoJoystickMovement(direction);
        TrySetAnimatorSpeedParam(PlayerAnimation::Run);
    }
    HandleWalkingDustParticle();
}

void PlayerSystem::DoJoystickMovement(platform::Vector2 direction) {
    // The vector carries the direction, so the enum argument stays None here and in
    // DoKeyboardMovement.
    if (auto* controller = _playerController.Get()) controller->UpdatePlayerMovement(PlayerDirection::None, direction);
}

void PlayerSystem::DoKeyboardMovement(PlayerDirection direction) {
    // Indexed by the number of the enum value, so the order must match PlayerDirection: value 2
    // gives (0, 1). Values outside 0 to 7 give the zero vector.
    static constexpr platform::Vector2 vectors[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    auto index = static_cast<int32_t>(direction);
    platform::Vector2 vector = index >= 0 && index < 8 ? vectors[index] : platform::Vector2::zero();
    if (auto* controller = _playerController.Get()) controller->UpdatePlayerMovement(PlayerDirection::None, vector);
}

void PlayerSystem::HandleWalkingDustParticle() {
    auto* controller = _playerController.Get();
    auto* dust = controller ? controller->GetDustWalkingParticle() : nullptr;
    if (!dust) return;
    auto direction = _joystick ? _joystick->Direction() : platform::Vector2::zero();
    if (direction.sqrMagnitude() < 1e-10f) dust->Stop();
    else dust->Play();
}

void PlayerSystem::TrySetAnimatorSpeedParam(PlayerAnimation animation) {
    // UpdatePlayerMovement calls this each time it runs, so repeats are dropped and the animator
    // is touched when idle and run change over.
    if (animation == _cachedPlayerAnimation) return;
    _cachedPlayerAnimation = animation;
    if (auto* view = _playerView.Get()) {
        view->SetAnimatorSpeedParam(animation == PlayerAnimation::Run ? PlayerController::RUN_ANIMATOR_SPEED_VALUE
                                                                      : PlayerController::IDLE_ANIMATOR_SPEED_VALUE);
    }
}

void PlayerSystem::OnPlayerUpdateMovement(PlayerDirection /*direction*/, platform::Vector2 /*position*/, bool isTurnedLeft) {
    if (auto* view = _playerView.Get()) view->UpdatePlayerDirection(isTurnedLeft);
}

void PlayerSystem::StartDeathSequence(const char* context) {
    // Held until RevivePlayer clears it, so one death runs one sequence however many callers
    // report it.
    if (_isDeathSequenceRunning) return;
    _isDeathSequenceRunning = true;
    TaskExtensions::Forget(platform::SuppressCancellationThrow(DoPlayerDeath(_systemCts->Token())), context);
}

platform::Task<> PlayerSystem::DoPlayerDeath(platform::CancellationToken cancellationToken) {
    auto systemCts = _systemCts;
    int32_t liveChapter = GetLiveChapter();
    // Stored ahead of the waits, so the death is kept even if the animation does not run to its
    // end.
    StoreLevelState();
    _deps.playerCollectingSystem->DisableGlomiteProgress(true);
    _deps.playerCollectingSystem->ClearQueue();
    // Removes the slowdown now, so that a revived player does not start out slowed by a puddle
    // from before the death.
    ForgetSlimePuddle();
    SetWeaponState(false);
    // Copied into the coroutine frame and checked again after the death screen, because the player
    // object may be destroyed during that wait.
    auto view = _playerView;
    if (auto* live = view.Get()) live->SetGearVisibility(false);
    if (auto* root = _powerupRoot.Get()) root->gameObject()->SetActive(false);
    PlaySound(PLAYER_DEATH, cancellationToken);
    ToggleOverrider(false);
    SendHaptics(HapticFeedbackData::ActionsUsingHaptic::PlayerDead);
    if (liveChapter > CHAPTER_FTUE) {
        // Not awaited, so the shakes happen while the death screen animation plays. In chapter 0
        // both are skipped and the death visual follows at once.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(DoDeathCameraShake(cancellationToken)),
                               ForgetContexts::PlayerSystem9);
        co_await _quorvexHudScreen->ShowDeathScreenAnimation(cancellationToken);
    }
    if (auto* live = view.Get()) co_await live->DoDeathVisual(cancellationToken);
    // Keeps a cancelled sequence from being reported as finished, and stops before the write to
    // this object if Dispose has cancelled the token.
    cancellationToken.ThrowIfCancellationRequested();
    _didPlayerDeathAnimationFinished = true;
}

platform::Task<> PlayerSystem::DoDeathCameraShake(platform::CancellationToken cancellationToken) {
    // Copied before the waits, so the shakes do not read this object afterwards. The second delay
    // counts from the first shake, not from the death.
    auto handler = _deps.cameraShakeServiceActivateHandler;
    co_await platform::Delay(PLAYER_DEATH_CAMERA_SHAKE_1_DELAY, cancellationToken);
    if (handler) handler->Invoke({CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation});
    co_await platform::Delay(PLAYER_DEATH_CAMERA_SHAKE_2_DELAY, cancellationToken);
    if (handler) handler->Invoke({CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation});
}

void PlayerSystem::Dispose() {
    // The destructor calls this too, so a second run must do nothing.
    if (_isDisposed) return;
    _isDisposed = true;
    // Dropped first, so that no collision or movement event arrives while the rest is being taken
    // apart.
    _controllerSubscriptions.clear();
    ForgetSlimePuddle();
    _powerupChosenSubscription = {};
    _genericComponentCollectedSubscription = {};
    _systemCts->Cancel();
    // Cancelling has stopped the timers that would have removed these particles, so they are
    // destroyed here.
    for (auto& effect : _activeFreezeParticles) {
        if (auto* live = effect.Get()) platform::Object::Destroy(live);
    }
    _activeFreezeParticles.clear();
    _playSoundSubscription = {};
}

int32_t PlayerSystem::GetLiveChapter() {
    return _deps.getLiveChapterHandler ? _deps.getLiveChapterHandler->Invoke({}).currentLiveChapter : 0;
}

// Health is kept in the level state and not in a field, so changes made there by the other systems
// show at once. Inject must have run before this is called.
float PlayerSystem::CurrentHealth() const { return _levelState->playerRelatedData->playerCurrentHp; }
void PlayerSystem::SetCurrentHealth(float health) { _levelState->playerRelatedData->playerCurrentHp = health; }

void PlayerSystem::StoreLevelState() {
    if (_deps.stateStorage) _deps.stateStorage->Store(*_levelState);
}

void PlayerSystem::SendHaptics(HapticFeedbackData::ActionsUsingHaptic action) {
    if (_deps.hapticServiceActivateHandler) _deps.hapticServiceActivateHandler->Invoke({action, 0.0f, {}});
}

void PlayerSystem::ToggleOverrider(bool shouldEnable) {
    if (_deps.parentOverriderHandler) _deps.parentOverriderHandler->Invoke({shouldEnable});
}

// Builds its own request because PlaySound offers no pitch variation, which keeps repeated hits
// from sounding identical.
void PlayerSystem::PlayHitSound() {
    if (!_deps.playSoundHandler) return;
    PlaySoundRequest request;
    request.id = PLAYER_HIT;
    request.randomPitchVariation = PLAYER_HIT_PITCH_VARIATION;
    _deps.playSoundHandler->Invoke(request);
}

}  // namespace quorvex
