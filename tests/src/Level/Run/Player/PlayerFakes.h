/*
 * Stands in for the systems a player depends on, so a test can see which calls were made and in
 * what order. The fakes that take a CallLog share one vector through it, so entries from different
 * systems land in a single sequence. Selected injection and setup calls append a fixed string and
 * keep some of their arguments in public fields for later inspection. The remaining overrides do
 * nothing or return a neutral value, and leave no trace in the log. The death-screen fake takes no
 * log and keeps counters instead.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "../LevelFakes.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "support/FakeJoystick.h"
#include "support/FakeStateStorage.h"

namespace quorvex::playerfakes {

using CallLog = std::shared_ptr<std::vector<std::string>>;

// Logs injection, queue clearing and the progress switch. The glomite and tier calls are silent,
// so a test cannot tell from the log whether they happened.
class FakeCollectingSystem : public IPlayerCollectingSystem {
public:
    // The log must be non-null, because the logging methods dereference it unchecked. Inside the
    // initializer's parentheses, log is the parameter, which hides the field of the same name.
    explicit FakeCollectingSystem(CallLog log) : log(std::move(log)) {}
    void Inject(std::shared_ptr<LevelState>, platform::ObjectRef<PlayerView> view, std::shared_ptr<IGlomitesProgressBar>,
                platform::ObjectRef<PlayerCollectingView>) override {
        log->push_back("collecting.Inject");
        // Of the four arguments only the view is kept; the level state and both progress views are
        // dropped.
        injectedView = view;
    }
    void AddGlomites(BakedDropType) override {}
    void ClearQueue() override { log->push_back("collecting.ClearQueue"); }
    void CompleteGlomiteTier() override {}
    void SetTierCompletion(bool, bool) override {}
    void ResetGlomiteTier() override {}
    void ResetAllGlomiteTiers() override {}
    // Fixed answers: however many glomites are added, no tier ever completes and the requirement
    // stays 0.
    bool IsTierCompleted() override { return false; }
    bool HadPlayerInteractedWithLuckyChest() override { return false; }
    void ResetLuckyChest() override {}
    void SetParentOverriderForProgressBar() override {}
    void ReparentProgressBar() override {}
    float GetCurrentTierRequirement() override { return 0; }
    void CollectAllGlomites() override {}
    void CollectEachGlomites() override {}
    void SetGlomiteValue(BakedDropType, float) override {}
    void SetMultipleGlomiteRequirement(int32_t) override {}
    void DisableGlomiteProgress(bool disable) override {
        // The flag is part of the entry, so switching progress off and then on leaves two distinct
        // strings in order, first with (true), then with (false).
        log->push_back(disable ? "collecting.DisableGlomiteProgress(true)" : "collecting.DisableGlomiteProgress(false)");
    }
    int32_t GetForcedArrows() override { return 0; }

    CallLog log;
    platform::ObjectRef<PlayerView> injectedView;
};

// Records how combat was wired up but runs no combat: after Inject, no method here changes the
// fields or the log.
class FakeCombatSystem : public IPlayerCombatSystem {
public:
    explicit FakeCombatSystem(CallLog log) : log(std::move(log)) {}
    void Inject(std::shared_ptr<IJoystick>, platform::ObjectRef<PlayerView> view, std::shared_ptr<LevelState>,
                platform::ObjectRef<PlayerSweepComponent> sweep, PlayerTargeting& targeting,
                const std::string& weaponName) override {
        // The weapon name goes into the entry, so a weaponName of "Bow" is logged as
        // "combat.Inject(Bow)". Expected strings must include it.
        log->push_back("combat.Inject(" + weaponName + ")");
        injectedView = view;
        injectedSweep = sweep;
        // Keeps the address, not a copy, so a test can check that the very same targeting object
        // was passed. The pointer is valid only while the caller's object lives.
        injectedTargeting = &targeting;
    }
    platform::ObjectRef<WeaponComponentBase> InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject>, GearRarityType,
                                                                       platform::ObjectRef<platform::Sprite>,
                                                                       std::shared_ptr<const BaseWeaponData>,
                                                                       platform::CancellationToken) override {
        // No weapon is ever built, so code that uses the result has to cope with null.
        return nullptr;
    }
    platform::Task<> StartMeleeCombat(platform::ObjectRef<WeaponComponentMelee>, std::shared_ptr<const MeleeWeaponData>, float,
                                      platform::ObjectRef<platform::Transform>, platform::ObjectRef<platform::Transform>,
                                      platform::CancellationToken) override {
        // The co_return makes this a coroutine, which is how it yields a Task without awaiting
        // anything. The melee attack therefore ends without waiting for a frame or looking at its
        // token.
        co_return;
    }
    platform::Task<> StartSweepAnimation(platform::ObjectRef<WeaponComponentMelee>, std::shared_ptr<const RegularMeleeData>,
                                         platform::CancellationToken) override {
        co_return;
    }
    void StartRangedCombat(platform::ObjectRef<WeaponComponentRange>, float, std::shared_ptr<const RangedWeaponData>,
                           platform::ObjectRef<platform::Transform>, const std::string&, platform::CancellationToken) override {}
    platform::Task<> DoArmAnimation(platform::ObjectRef<WeaponComponentBase>, float, std::shared_ptr<const BaseWeaponData>,
                                    platform::CancellationToken) override {
        co_return;
    }
    void UpdateArmRotation(platform::Vector3, float) override {}

    CallLog log;
    platform::ObjectRef<PlayerView> injectedView;
    platform::ObjectRef<PlayerSweepComponent> injectedSweep;
    PlayerTargeting* injectedTargeting = nullptr;
};

// Logs only InjectFromPlayerSystem; the other Inject overload, for the selection screen, goes
// unrecorded.
class FakePowerupSystem : public IPlayerPowerupSystem {
public:
    explicit FakePowerupSystem(CallLog log) : log(std::move(log)) {}
    void SetPowerupSelected(platform::ObjectRef<PowerupViewComponentBase>) override {}
    void InjectFromPlayerSystem(std::shared_ptr<LevelState>, std::shared_ptr<IPowerupInitializerSystem>, CurrentWeaponGetter getter,
                                platform::CancellationToken) override {
        log->push_back("powerups.InjectFromPlayerSystem");
        // The getter is stored, not called, so a test can invoke it later and see the weapon
        // reported at that moment. Until injection it holds its default value.
        currentWeapon = std::move(getter);
    }
    void Inject(platform::ObjectRef<QuorvexPowerupSelectionScreen>, float) override {}
    platform::Task<> InitializeAndRevealSequentially(float, platform::CancellationToken) override { co_return; }
    platform::Task<> PreparePowerupsForShow(float, platform::CancellationToken) override { co_return; }
    platform::Task<> RevealPreparedPowerupsSequentially(platform::CancellationToken) override { co_return; }
    void SetMaxLevelPowerup(PowerupId) override {}
    void SetNearlyMaxLevelPowerup(PowerupId) override {}
    void ClearPowerupData() override {}
    // Hands out the fake's own vector by reference, so entries added by a caller persist and a
    // test can fill inventory beforehand. The reference must not outlive the fake.
    std::vector<InventoryPowerupData>& GetInventoryPowerupList() override { return inventory; }
    // Null even after InjectFromPlayerSystem, since the level state passed there is not kept.
    std::shared_ptr<LevelState> GetLevelState() override { return nullptr; }
    void UpdatePowerup(PowerupId, int32_t) override {}
    bool HasRecoveryFlow() override { return false; }
    void UpdatePowerupLevel(PowerupId, int32_t) override {}
    void SetPassivePowerupForWeapon(PowerupId) override {}
    void SetWeaponPowerupData(const WeaponPowerupData&) override {}
    void SetWeaponPowerupSprites(platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>) override {}
    void SetWeaponInfo(const std::string&, const std::string&) override {}
    void UpdateWeaponLevelAsAPowerup() override {}
    std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>> GetWeaponPowerupSprites() override {
        return {};
    }
    void LevelUpPowerup(PowerupId) override {}
    void HandleReRollPowerupSelectionScreen(bool) override {}
    bool ShouldReRollPowerupSelectionScreen() override { return false; }
    void DeactivateButtonReRoll() override {}
    bool IsButtonReRollActive() override { return false; }
    bool IsRegularPowerupEvolved(PowerupId) override { return false; }

    CallLog log;
    CurrentWeaponGetter currentWeapon;
    std::vector<InventoryPowerupData> inventory;
};

// Makes the power-up root under the player it is given.
class FakePowerupInitializer : public IPowerupInitializerSystem {
public:
    explicit FakePowerupInitializer(CallLog log) : log(std::move(log)) {}
    void InitializePowerup(PowerupId, PowerupLevel) override {}
    // Has to run before Initialize, which reads the transform stored here to choose the parent.
    void Inject(platform::ObjectRef<platform::Transform> player, std::shared_ptr<LevelState>) override {
        log->push_back("initializer.Inject");
        playerTransform = player;
    }
    platform::ObjectRef<platform::Transform> Initialize() override {
        log->push_back("initializer.Initialize");
        // A new object is created on every call, so calling Initialize twice leaves two roots
        // under the same player.
        auto* root = platform::GameObject::Create("PowerupRoot");
        root->transform()->SetParent(playerTransform.Get(), false);
        return root->transform();
    }

    CallLog log;
    platform::ObjectRef<platform::Transform> playerTransform;
};

// Remembers the player transform it was given and ignores camera targets.
class FakeCameraSystem : public IPlayerCameraSystem {
public:
    explicit FakeCameraSystem(CallLog log) : log(std::move(log)) {}
    void InjectPlayerTransform(platform::ObjectRef<platform::Transform> player) override {
        log->push_back("camera.InjectPlayerTransform");
        playerTransform = player;
    }
    void SetCameraTarget(platform::Vector3) override {}
    platform::ObjectRef<platform::Camera> GetCamera() override { return camera; }

    CallLog log;
    platform::ObjectRef<platform::Transform> playerTransform;
    // Nothing in this class assigns it; a test that needs GetCamera to return a real camera must
    // set this field first.
    platform::ObjectRef<platform::Camera> camera;
};

// Logs the two setup calls, which lets their order be checked against the other systems.
// SpawnChest is not logged.
class FakeChestSystem : public IPickupDropChestSystem {
public:
    explicit FakeChestSystem(CallLog log) : log(std::move(log)) {}
    void InjectLevelState(std::shared_ptr<LevelState>) override { log->push_back("chests.InjectLevelState"); }
    void Initialize() override { log->push_back("chests.Initialize"); }
    void SpawnChest() override {}
    CallLog log;
};

// Counts the death screens; each one plays for holdFrames frames.
class FakeDeathHud : public levelfakes::FakeHudScreen {
public:
    platform::Task<> ShowDeathScreenAnimation(platform::CancellationToken token) override {
        // Counted before the wait, so a screen whose token is cancelled during the delay still
        // counts. The number means screens begun, not screens finished.
        ++deathScreens;
        co_await platform::DelayFrame(1, token);
    }
    // Counted separately and not matched against deathScreens, so hiding without a prior show
    // still adds one.
    void HideDeathScreen() override { ++hiddenDeathScreens; }
    int deathScreens = 0;
    int hiddenDeathScreens = 0;
};

}  // namespace quorvex::playerfakes
