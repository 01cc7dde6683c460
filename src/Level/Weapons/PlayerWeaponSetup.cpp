/*
 * Carries the player's weapon from set-up through its attack rounds. StartPlayerCombat fills a
 * CombatLoadout along a banana, ranged or melee path, then loops over it: work out the cooldown,
 * attack, wait. Auto-aim is a separate task beside that loop, started during set-up and ended by
 * cancellation or by the flag an evolution raises. Stop, pause and attack speed are members, so
 * calls from outside take effect at the loop's next check. Inject has to come before
 * StartPlayerCombat, since set-up copies the player view into slot getters and hands the HUD to
 * ranged weapons.
 */
#include "Level/Weapons/PlayerWeaponSetup.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/MagicNumbers.h"
#include "Constants/Texts.h"
#include "Data/Weapons/BananaWeaponData.h"
#include "Data/Weapons/MeleeWeaponData.h"
#include "Data/Weapons/RegularMeleeData.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/WeaponAxeController.h"
#include "Level/Weapons/WeaponBananaController.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponComponentRange.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "Level/Weapons/WeaponPistolController.h"
#include "Level/Weapons/WeaponShotgunController.h"
#include "Level/Weapons/WeaponSounds.h"
#include "Utils/GearItemHelper.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// The targeting object is held by reference and has to outlive this one; the cancellation source
// is shared with its owner.
PlayerWeaponSetup::PlayerWeaponSetup(Dependencies dependencies, PlayerTargeting& targeting,
                                     std::shared_ptr<platform::CancellationTokenSource> systemCts)
    : _deps(std::move(dependencies)), _targeting(targeting), _systemCts(std::move(systemCts)) {}

// Set-up copies the view into the weapons' slot getters, so a view injected later does not reach a
// weapon that is already running.
void PlayerWeaponSetup::Inject(platform::ObjectRef<PlayerView> playerView, std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    _playerView = playerView;
    _quorvexHudScreen = std::move(hudScreen);
}

// Does nothing while there is no live weapon object. The combat loop reads the same active state,
// so hiding the weapon also holds back its next attack until it is shown again.
void PlayerWeaponSetup::SetWeaponState(bool state) {
    if (auto* weapon = _instantiatedWeaponObject.Get()) weapon->SetActive(state);
}

// Keeps attacking until the token is cancelled or the stop flag is seen. The flag is read after an
// attack has started, so a run begun with it already set still attacks once.
platform::Task<> PlayerWeaponSetup::StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                                 platform::ObjectRef<platform::GameObject> weaponPrefab,
                                                 platform::ObjectRef<platform::Sprite> weaponSprite,
                                                 const std::string& weaponName, const std::string& weaponRarity,
                                                 platform::CancellationToken cancellationToken) {
    CombatLoadout loadout;
    // The caller's strings may not outlive the first wait.
    loadout.name = weaponName;
    loadout.rarityText = weaponRarity;
    // Local copies keep the token source and both systems alive across the waits below, whoever
    // else lets go of them.
    const auto systemCts = _systemCts;
    const auto combat = _deps.playerCombatSystem;
    const auto stats = _deps.playerStatsSystem;
    // The loop condition tests the caller's token alone; cancellation of the whole system reaches
    // the loop through the waits, which take the linked token.
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, systemCts->Token()});
    const platform::CancellationToken linked = linkedSource.Token();
    loadout.bulletRoot = _deps.sceneSystem->AllocateChildRootNode(Texts::PLAYER_BULLETS_ROOT_NAME);
    loadout.rarity = GearItemHelper::FromStringToEnumRarity(loadout.rarityText);
    loadout.weaponData = weaponData;
    // Null when the data is not ranged. The loop tests this pointer again in each round to choose
    // between firing and running the awaited attacks.
    loadout.rangedData = std::dynamic_pointer_cast<const RangedWeaponData>(weaponData);
    const WeaponLook look{weaponPrefab, weaponSprite};
    if (auto bananaData = std::dynamic_pointer_cast<const BananaWeaponData>(weaponData)) {
        SetUpBananaCombat(loadout, std::move(bananaData), look, cancellationToken);
    } else if (loadout.rangedData) {
        SetUpRangedCombat(loadout, look, cancellationToken);
    } else {
        SetUpMeleeCombat(loadout, look, cancellationToken);
    }

    std::deque<EnemyRef> targets;
    float lastTargetRefreshTime = 0.0f;
    while (!cancellationToken.IsCancellationRequested()) {
        const PresentationWeaponLevel level = loadout.CurrentLevel();
        // A hidden weapon must not attack. The wait also ends if the object is destroyed, since it
        // could not become active again, and the loop then starts over to read the token and level
        // afresh.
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
        // Stored in the member, not a local, because the melee closures read it when they are
        // called.
        _attackSpeed = stats->GetStat(PlayerStats::PlayerCdr);
        // The table value is the fraction of the attack speed to take off: a stat of 2.0 and a
        // fraction of 0.25 give 2.0 - 0.5 = 1.5. Results below the cap are raised to it.
        const float negativeCdr = NegativeCdrPercentage(loadout.name, loadout.rarity, level, loadout.isMelee);
        const float cooldown = std::max(_attackSpeed - negativeCdr * _attackSpeed, MagicNumbers::MINIM_CDR_WEAPON_CAP);

        if (loadout.rangedData) {
            if (level == PresentationWeaponLevel::Evolution && loadout.multiTargetAiming) {
                AimAtNextQueuedTarget(loadout, targets, lastTargetRefreshTime);
            }
            combat->StartRangedCombat(loadout.rangedWeapon, cooldown, loadout.rangedData, loadout.bulletRoot,
                                      loadout.name, linked);
            // Not awaited, so the animation plays during the cooldown instead of lengthening the
            // round. Suppressing the cancellation throw lets it end quietly when the run is
            // cancelled.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(
                                       combat->DoArmAnimation(loadout.weapon, cooldown, loadout.weaponData, linked)),
                                   ForgetContexts::PlayerSystem3);
        } else {
            // The attacks of one swing are awaited as one, so the cooldown starts after the
            // longest has finished. A banana adds nothing to this list; its attack is the throw
            // that follows.
            std::vector<platform::Task<>> attacks;
            attacks.reserve(loadout.meleeFunctions.size());
            for (const auto& start : loadout.meleeFunctions) attacks.push_back(start());
            auto all = platform::WhenAll(std::move(attacks));
            co_await all;
            if (auto* banana = dynamic_cast<WeaponBananaController*>(loadout.weapon.Get())) {
                auto thrown = banana->ThrowBanana(linked);
                co_await thrown;
            }
        }
        // Leaves the run for good: clearing the flag afterwards does not restart it, and a stop
        // cleared again before this check goes unnoticed.
        if (_shouldStopPlayerCombat) co_return;
        co_await platform::Delay(cooldown, linked);
        // One more frame on top of the delay keeps two rounds out of the same frame, however short
        // the cooldown.
        co_await platform::NextFrame(linked);
        // Pausing is checked between rounds, so an attack or cooldown already under way runs on.
        // The linked token lets a paused run still be cancelled.
        if (_isPaused) {
            auto resumed = platform::WaitWhile([this] { return _isPaused; }, linked);
            co_await resumed;
        }
    }
}

// Falls back to the first level when the weapon is gone, so lookups by level still have a key to
// use.
PresentationWeaponLevel PlayerWeaponSetup::CombatLoadout::CurrentLevel() const {
    auto* live = weapon.Get();
    return live ? live->GetWeaponLevel() : PresentationWeaponLevel::Level1;
}

// The detached root comes first because InjectBanana passes it on. Unlike the other two paths,
// this one subscribes to no level changes and registers nothing with the power-ups.
void PlayerWeaponSetup::SetUpBananaCombat(CombatLoadout& loadout, std::shared_ptr<const BananaWeaponData> bananaData,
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
    // Both values are passed by value into the auto-aim task, so they have to be set before
    // BeginAiming.
    loadout.maximumAimingDistance = bananaData->maximumDistanceForAiming;
    loadout.armAngleAdjustment = bananaData->armAngleAdjustment;
    BeginAiming(loadout, cancellationToken);
}

void PlayerWeaponSetup::InjectBanana(WeaponBananaController& banana, std::shared_ptr<const BananaWeaponData> bananaData,
                                const CombatLoadout& loadout) {
    // Captures a copy of the view reference and not this object, so the getter does not depend on
    // this object's lifetime; it returns null once the view is gone.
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

// The order follows what BeginAiming reads: the live weapon for its level, then the distance,
// angle and multi-target flag. Set later, the flag would let auto-aim start on a gun that is
// already evolved.
void PlayerWeaponSetup::SetUpRangedCombat(CombatLoadout& loadout, const WeaponLook& look,
                                     platform::CancellationToken cancellationToken) {
    InstantiateGearWeapon(loadout, look, cancellationToken);
    const RangedWeaponData& rangedData = *loadout.rangedData;
    loadout.maximumAimingDistance = rangedData.maximumDistanceForAiming;
    loadout.armAngleAdjustment = rangedData.armAngleAdjustment;
    loadout.multiTargetAiming = rangedData.enableMultiTargetAiming;
    BeginAiming(loadout, cancellationToken);

    const auto& configuration = _deps.weaponSystemConfiguration;
    // Stays empty if the weapon has no ranged component, and the block below, power-up
    // registration included, is then skipped.
    loadout.rangedWeapon = dynamic_cast<WeaponComponentRange*>(loadout.weapon.Get());
    const auto& entry = configuration->rangedWeaponsDict.At(loadout.name);
    if (auto* live = loadout.rangedWeapon.Get()) {
        live->SetHudScreen(std::dynamic_pointer_cast<IBulletCounterDisplay>(_quorvexHudScreen));
        live->SetMagazineSize(configuration->Ranged(loadout.name, loadout.rarity, loadout.CurrentLevel()).magazineSize);
        live->InjectWeaponData(
            std::make_shared<const RangedLevelTable>(entry.rangedWeaponsDict.At(loadout.rarity).weaponParameters));
        RegisterWeaponWithPowerups(*live, entry.passivePowerupId, loadout);
        // Read after the magazine size is set, so the target search is sized by the magazine: 6
        // rounds give a search size of 6. It is not updated later in the run.
        loadout.enemySearchSize = live->GetMagazineSize();
        InjectReloadAudioSound(live);
    }
}

void PlayerWeaponSetup::SetUpMeleeCombat(CombatLoadout& loadout, const WeaponLook& look,
                                    platform::CancellationToken cancellationToken) {
    InstantiateGearWeapon(loadout, look, cancellationToken);
    // Set before BeginAiming, which for melee then stores the data and attack speed and returns
    // without starting auto-aim.
    loadout.isMelee = true;
    BeginAiming(loadout, cancellationToken);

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

// Builds the closures the loop runs for one swing. They hold copies of the references they need
// but read the attack speed through this object when called, so a changed stat applies from the
// next swing.
void PlayerWeaponSetup::AddMeleeAttacks(CombatLoadout& loadout, platform::ObjectRef<WeaponComponentMelee> meleeWeapon,
                                   platform::CancellationToken cancellationToken) {
    const auto combat = _deps.playerCombatSystem;
    const auto& weaponData = loadout.weaponData;
    auto meleeCombat = [this, combat, meleeWeapon, meleeData = std::dynamic_pointer_cast<const MeleeWeaponData>(weaponData),
                        detachedRoot = loadout.detachedRoot, bulletRoot = loadout.bulletRoot, cancellationToken] {
        return combat->StartMeleeCombat(meleeWeapon, meleeData, _attackSpeed, detachedRoot, bulletRoot,
                                        cancellationToken);
    };
    const auto meleeSlot = [view = _playerView]() -> platform::Transform* {
        auto* live = view.Get();
        return live ? live->GetMeleeWeaponSlot() : nullptr;
    };
    const auto& configuration = _deps.weaponSystemConfiguration;
    auto& functions = loadout.meleeFunctions;
    // A regular melee weapon runs its sweep, combat call and arm animation side by side; the axe
    // and hammer run the combat call alone, once injected. A new melee kind needs its own branch,
    // because with an empty list its rounds would just wait out the cooldown.
    if (auto regular = std::dynamic_pointer_cast<const RegularMeleeData>(weaponData)) {
        functions.push_back([combat, meleeWeapon, regular, cancellationToken] {
            return combat->StartSweepAnimation(meleeWeapon, regular, cancellationToken);
        });
        functions.push_back(meleeCombat);
        // Capturing weaponData copies the shared pointer even though the name is a reference here,
        // so the closure does not depend on the loadout.
        functions.push_back([this, combat, meleeWeapon, weaponData, cancellationToken] {
            return combat->DoArmAnimation(meleeWeapon, _attackSpeed, weaponData, cancellationToken);
        });
    } else if (auto* axe = dynamic_cast<WeaponAxeController*>(loadout.weapon.Get())) {
        axe->Inject(_deps.gearConfig->axeWeaponData, meleeSlot, configuration, _deps.playerStatsSystem, _deps.random);
        functions.push_back(meleeCombat);
    } else if (auto* hammer = dynamic_cast<WeaponHammerController*>(loadout.weapon.Get())) {
        // Takes the stats before the configuration, the reverse of the axe's order.
        hammer->Inject(_deps.gearConfig->hammerWeaponData, meleeSlot, _deps.playerStatsSystem, configuration,
                       _deps.random);
        functions.push_back(meleeCombat);
    }
}

void PlayerWeaponSetup::InstantiateGearWeapon(CombatLoadout& loadout, const WeaponLook& look,
                                         platform::CancellationToken cancellationToken) {
    loadout.weapon = _deps.playerCombatSystem->InstantiateAndSetupWeapon(look.prefab, loadout.rarity, look.sprite,
                                                                         loadout.weaponData, cancellationToken);
    SetInstantiatedWeapon(loadout.weapon);
    if (auto* live = loadout.weapon.Get()) {
        // The callback uses this object, so the subscription is kept in a member and replaced when
        // another gear weapon is set up.
        _weaponLevelSubscription = live->OnWeaponLevelChangedEvent.Subscribe(
            [this](PresentationWeaponLevel level) { OnWeaponLevelChangedEvent(level); });
        live->InjectHapticsAndCameraShakeHandlers(_deps.hapticServiceActivateHandler,
                                                  _deps.cameraShakeServiceActivateHandler);
    }
    // Called after subscribing, so that a level change it brings to the weapon is not missed.
    _deps.playerPowerupSystem->UpdateWeaponLevelAsAPowerup();
}

void PlayerWeaponSetup::BeginAiming(const CombatLoadout& loadout, platform::CancellationToken cancellationToken) {
    _weaponData = loadout.weaponData;
    _attackSpeed = _deps.playerStatsSystem->GetStat(PlayerStats::PlayerCdr);
    // Melee weapons never aim; an evolved multi-target gun aims shot by shot instead.
    if (loadout.isMelee) return;
    // Covers a gun already evolved at set-up; one that evolves later is handled by
    // OnWeaponLevelChangedEvent, which stops the task started below.
    if (loadout.rangedData && loadout.multiTargetAiming && loadout.CurrentLevel() == PresentationWeaponLevel::Evolution) {
        return;
    }
    TaskExtensions::Forget(platform::SuppressCancellationThrow(StartAutoAim(
                               _attackSpeed, loadout.maximumAimingDistance, loadout.armAngleAdjustment, cancellationToken)),
                           ForgetContexts::PlayerStateSystem1);
}

void PlayerWeaponSetup::RegisterWeaponWithPowerups(WeaponComponentBase& weapon, PowerupId passivePowerupId,
                                              const CombatLoadout& loadout) {
    const auto& powerups = _deps.playerPowerupSystem;
    powerups->SetPassivePowerupForWeapon(passivePowerupId);
    powerups->SetWeaponPowerupData(weapon.GetWeaponPowerupData());
    auto [sprite, evolutionSprite] = weapon.GetWeaponPowerupSprites();
    powerups->SetWeaponPowerupSprites(sprite, evolutionSprite);
    powerups->SetWeaponInfo(loadout.name, loadout.rarityText);
    // Told last, when the power-up system already holds the weapon's data, sprites and name.
    if (_deps.onWeaponRegistered) {
        _deps.onWeaponRegistered(weapon.GetWeaponPowerupData(), sprite, evolutionSprite, loadout.name,
                                 loadout.rarityText);
    }
}

// Works through the queue one enemy per shot. With A, B and C queued, three rounds aim at A, B and
// C and the fourth refills, or sooner if the refresh interval has passed.
void PlayerWeaponSetup::AimAtNextQueuedTarget(const CombatLoadout& loadout, std::deque<EnemyRef>& targets,
                                         float& lastTargetRefreshTime) {
    const float now = platform::Runtime::Current().time();
    if (targets.empty() || now - lastTargetRefreshTime > MagicNumbers::MULTI_TARGET_REFRESH_INTERVAL) {
        _targeting.RefreshTargetQueue(targets, loadout.enemySearchSize, loadout.maximumAimingDistance);
        lastTargetRefreshTime = now;
    }
    EnemyRef target;
    if (!targets.empty()) {
        target = targets.front();
        targets.pop_front();
    }
    // A target that has gone or moved out of range is still used up; the arm then keeps its last
    // angle for this shot.
    if (target && !_targeting.IsEnemyOutOfRange(target, loadout.maximumAimingDistance)) {
        _deps.playerCombatSystem->UpdateArmRotation(target->transform()->localPosition(), loadout.armAngleAdjustment);
    }
}

void PlayerWeaponSetup::SetInstantiatedWeapon(platform::ObjectRef<WeaponComponentBase> weapon) {
    _instantiatedWeapon = weapon;
    auto* live = weapon.Get();
    _instantiatedWeaponObject = live ? live->gameObject() : nullptr;
}

float PlayerWeaponSetup::NegativeCdrPercentage(const std::string& weaponName, GearRarityType rarity,
                                          PresentationWeaponLevel level, bool isMelee) const {
    const auto& configuration = *_deps.weaponSystemConfiguration;
    return isMelee ? configuration.Melee(weaponName, rarity, level).negativeCdrPercentage
                   : configuration.Ranged(weaponName, rarity, level).negativeCdrPercentage;
}

// Turns the arm toward the nearest enemy once a frame and leaves it where it is when none is
// found. The pause and stop flags of the combat loop play no part here.
platform::Task<> PlayerWeaponSetup::StartAutoAim(float /*attackSpeed*/, float maximumAimingDistance, float armAngleAdjustment,
                                            platform::CancellationToken cancellationToken) {
    const auto systemCts = _systemCts;
    const auto combat = _deps.playerCombatSystem;
    // Disposal ends the loop too: it reads this system every frame.
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, systemCts->Token()});
    const platform::CancellationToken linked = linkedSource.Token();
    while (!cancellationToken.IsCancellationRequested() && !_shouldStopRegularAutoAim) {
        if (auto* enemy = _targeting.FindTheNearestEnemy(maximumAimingDistance).Get()) {
            combat->UpdateArmRotation(enemy->transform()->localPosition(), armAngleAdjustment);
        }
        co_await platform::NextFrame(linked);
    }
}

// Hands aiming over when a multi-target gun evolves: the flag ends the auto-aim loop, and the
// combat loop then picks targets from its queue. Other weapons, melee included, leave the flag
// alone.
void PlayerWeaponSetup::OnWeaponLevelChangedEvent(PresentationWeaponLevel level) {
    const auto* ranged = dynamic_cast<const RangedWeaponData*>(_weaponData.get());
    if (ranged && ranged->enableMultiTargetAiming && level == PresentationWeaponLevel::Evolution) {
        _shouldStopRegularAutoAim = true;
    }
}

// Other kinds of weapon, and a null pointer, fall through both casts and are left untouched.
void PlayerWeaponSetup::InjectReloadAudioSound(WeaponComponentRange* weapon) {
    if (dynamic_cast<WeaponShotgunController*>(weapon)) {
        weapon->SetReloadSound(WeaponSounds::ShotgunReload);
    } else if (dynamic_cast<WeaponRevolverController*>(weapon)) {
        weapon->SetReloadSound(WeaponSounds::GoldenRevolverReload);
    }
}

}  // namespace quorvex
