/*
 * Supplies the gameplay tests with in-memory doubles for the systems, publishers, subscribers and
 * request handlers that a QuorvexGameplaySystem is built from. The doubles do no gameplay of their
 * own: they count or record calls, answer from plain public fields, and let a test raise events by
 * hand. GameplayDependencies gathers them from a fixture into one Dependencies value, with
 * StarterGear adding the scene, presentation and gear parts. Because the objects are shared
 * pointers, a test can go on changing and reading them after the system has been built.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

#include "../LevelFakes.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "support/FakeJoystick.h"
#include "support/FakePlayerDropSystem.h"
#include "support/FakeStateStorage.h"

namespace quorvex::levelfakes {

// The bare co_return makes this a coroutine with nothing of its own to wait for, so code awaiting
// a fake's task is not held up by the fake.
inline platform::Task<> Done() { co_return; }

// Being dead and having lost are separate flags here: KillPlayer and RevivePlayer touch only the
// first, SetGameLost only the second. A test can therefore hold a dead player who is still waiting
// for a revive, and must set the loss itself to end the run.
class FakePlayerSystem : public IPlayerSystem {
public:
    void Inject(std::shared_ptr<IJoystick>, std::shared_ptr<LevelState>, const std::string& weaponName,
                std::shared_ptr<IQuorvexHudScreen>) override {
        ++injected;
        injectedWeaponName = weaponName;
    }
    void Initialize(const std::string& context) override { initializedWith = context; }
    // Name and rarity are joined by one space, so a pistol of epic rarity is recorded as "pistol
    // epic" and a single string comparison checks both.
    platform::Task<> StartPlayerCombat(std::shared_ptr<const BaseWeaponData>, platform::ObjectRef<platform::GameObject>,
                                       platform::ObjectRef<platform::Sprite>, const std::string& weaponName,
                                       const std::string& weaponRarity, platform::CancellationToken) override {
        combatStarts.push_back(weaponName + " " + weaponRarity);
        return Done();
    }
    platform::ObjectRef<platform::GameObject> GetPlayerPrefab() override { return nullptr; }
    void UpdatePlayerMovement() override { ++movementUpdates; }
    void StopPlayerCombat() override {}
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }
    // The query is counted so that a test can show whether the run ever got as far as asking for a
    // loss.
    bool IsGameLost() override {
        ++lostQueries;
        return gameLost;
    }
    void SetGameLost(bool value) override { gameLost = value; }
    bool IsPlayerDeadLogically() override { return dead; }
    // Shares the flag with the logical death, so in this fake the death animation is over at the
    // moment the player dies.
    bool DidPlayerDeathAnimationFinish() override { return dead; }
    float GetMaxHealth() override { return 100; }
    float GetCurrentHealthPercentage() override { return 1; }
    void RevivePlayer(float) override { dead = false; }
    void KillPlayer() override { dead = true; }
    void SetWeaponState(bool) override {}
    void EnableFtueInvincibility(bool) override {}
    void ToggleInvincibility() override {}
    void ApplySpeedSlowdown(float) override {}
    void RemoveSpeedSlowdown() override {}

    int injected = 0, movementUpdates = 0, pauses = 0, resumes = 0, lostQueries = 0;
    std::string initializedWith;
    std::string injectedWeaponName;
    std::vector<std::string> combatStarts;
    bool gameLost = false, dead = false;
};

class FakeOwnedGears : public platform::IRequestHandler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse> {
public:
    // Hands back whatever the test has put in the response, which starts out default-made, so
    // owned gear has to be filled in before the run asks for it.
    PlayerStateGetAllGearsResponse Invoke(const PlayerStateGetAllGearsRequest&) override { return response; }
    PlayerStateGetAllGearsResponse response;
};

// The starter weapon, equipped and presented, and a player view in the scene for the gear set-up;
// made after the runtime.
struct StarterGear {
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    std::shared_ptr<GearPresentationConfiguration> presentation = std::make_shared<GearPresentationConfiguration>();
    std::shared_ptr<FakeOwnedGears> owned = std::make_shared<FakeOwnedGears>();
    // The presentation table below is given the plain pointer from get(), while this member keeps
    // the object owned for as long as the fixture lives.
    std::shared_ptr<platform::GameObject> prefab = platform::GameObject::CreateDetached("Weapon");
    // The id "bananagun" is also the key the prefab is stored under, so this weapon has a matching
    // prefab although the list of owned gears starts without an entry for it.
    std::vector<EquippedGearData> equipped{
        {GearType::Weapon, "bananagun", std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};

    StarterGear() {
        presentation->weaponPrefabs.Set("bananagun", prefab.get());
        presentation->bananaWeaponData = std::make_shared<BananaWeaponData>();
        scene->SetPlayerView(platform::GameObject::Create("PlayerView")->AddComponent<PlayerView>());
    }
    // Copies shared pointers, not the objects, so a test may still add prefabs, weapon data or
    // owned gears after the system was constructed. The equipped list is not passed here; it goes
    // in with each call that starts a level.
    void Provide(QuorvexGameplaySystem::Dependencies& d) const {
        d.sceneSystem = scene;
        d.gearPresentationConfiguration = presentation;
        d.getAllGearsHandler = owned;
    }
};

// The gameplay system's dependencies from a fixture holding the level fakes under the names the
// gameplay tests use (player, enemies, drops, waves, device, clicks, storage, tutorial, timer, the
// pause/resume/freeze/quest publishers, freeze and gear).
template <typename Fixture>
QuorvexGameplaySystem::Dependencies GameplayDependencies(
    const Fixture& f, std::function<std::shared_ptr<IQuorvexHudScreen>()> createHudScreen) {
    // The fixture's members must already be constructed when this is called, since their pointers
    // are copied at once. The display is different: only the factory is stored, so the choice of
    // which display to return, or none, is left until the factory runs.
    QuorvexGameplaySystem::Dependencies d;
    d.playerSystem = f.player;
    d.enemySystem = f.enemies;
    d.dropSystem = f.drops;
    d.waveSystem = f.waves;
    d.deviceInfoHandler = f.device;
    d.buttonClickedSubscriber = f.clicks;
    d.createHudScreen = std::move(createHudScreen);
    d.levelStateStorage = f.storage;
    d.tutorialSystem = f.tutorial;
    d.timerSystem = f.timer;
    d.gamePausedPublisher = f.paused;
    d.gameResumedPublisher = f.resumed;
    d.gameFrozenPublisher = f.frozen;
    d.gameUnfrozenPublisher = f.unfrozen;
    d.questTrackingPublisher = f.quests;
    // The same object also answers the device info request above, as it implements all three
    // handler interfaces, so both sound counters sit in one place.
    d.pauseAllSoundsHandler = f.device;
    d.resumeAllSoundsHandler = f.device;
    d.freezeService = f.freeze;
    f.gear.Provide(d);
    return d;
}

// The four announcements are public events, so a test plays the part of the spawner by invoking
// one directly. No enemies exist behind it: the list is null and loading or spawning returns a
// finished task.
class FakeEnemySystem : public IEnemySystem {
public:
    platform::Subscription SubscribeOnWaveAboutToSpawn(Callback handler) override { return waveAboutToSpawn.Subscribe(handler); }
    platform::Subscription SubscribeOnBossAboutToSpawn(Callback handler) override { return bossAboutToSpawn.Subscribe(handler); }
    platform::Subscription SubscribeOnBossDefeated(Callback handler) override { return bossDefeated.Subscribe(handler); }
    platform::Subscription SubscribeOnSwarmAboutToSpawn(Callback handler) override { return swarmAboutToSpawn.Subscribe(handler); }
    platform::Task<> AddMultipleEnemies(int32_t, InstantiatedEnemyData, bool) override { return Done(); }
    void KillAllEnemies(bool) override {}
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> GetEnemyList() override { return nullptr; }
    platform::Task<> LoadEnemies(platform::CancellationToken) override { return Done(); }
    // Returns straight away instead of looping, so the counter tells how many times the loop was
    // started, not how many rounds it made.
    platform::Task<> StartEnemySpawnEventsLoop(platform::CancellationToken) override {
        ++spawnLoops;
        return Done();
    }
    platform::Task<> StartSwarmSpawnLoop(platform::CancellationToken) override {
        ++swarmLoops;
        return Done();
    }
    platform::Task<> StartChapterWave(int32_t, platform::CancellationToken) override { return Done(); }
    void CompleteCurrentWave() override {}
    // A constant false, so a test that needs a finished wave has to bring it about through a real
    // WaveSystem.
    bool IsWaveComplete() override { return false; }
    void SetGlomiteChances(BakedDropType, float) override {}
    void HandleDebugGlomiteChances(bool) override {}
    float GetGlomiteChances(BakedDropType) override { return 0; }
    void StopEnemySpawning() override {}
    void RestartEnemySpawning(platform::CancellationToken) override {}
    void SetLevelBoundaries() override {}
    void Inject(std::shared_ptr<IQuorvexHudScreen>, std::shared_ptr<LevelState>) override { ++injected; }
    void InjectMapReferences(platform::ObjectRef<MapBorderReferencesProvider>) override {}
    void InjectBombEffectPrefab(platform::ObjectRef<platform::GameObject>) override {}
    bool IsBossFightActive() override { return bossFight; }
    platform::Task<> StartBossSpawn(platform::CancellationToken) override { return Done(); }
    void SetFtueInvincibilityModeWave3(bool) override {}
    void SetFtueInvincibilityModeWave5(bool) override {}
    void FreezeEnemies(float) override {}
    void InjectResolvedRequests(CharacterStatHandler) override {}
    bool IsGameWon() override { return gameWon; }
    // Written by tests and also by the code under test, for example when a win is forced, so the
    // flag carries over into the next run unless it is reset.
    void SetGameWon(bool value) override { gameWon = value; }
    platform::Task<> SpawnSwarm(SwarmSpawnData) override { return Done(); }
    void Dispose() override {}

    platform::Event<> waveAboutToSpawn, bossAboutToSpawn, bossDefeated, swarmAboutToSpawn;
    int injected = 0, spawnLoops = 0, swarmLoops = 0;
    bool gameWon = false, bossFight = false;
};

class FakeTutorialSystem : public IQuorvexTutorialSystem {
public:
    bool IsReminderHintPaused() const override { return false; }
    bool IsInputValid(const std::string&, platform::CancellationToken) override { return inputValid; }
    void UpdateTutorial(std::shared_ptr<LevelState>, platform::CancellationToken) override { ++updates; }
    void OnGameFinished() override { ++finished; }
    platform::Task<bool> TryShowWelcomeScreen(platform::CancellationToken) override { co_return false; }
    bool IsTutorialPlaying() override { return false; }
    // Starts as false, which makes IsInputValid refuse each button until a test turns it on.
    bool inputValid = false;
    int updates = 0, finished = 0;
};

template <typename T>
class FakePublisher : public platform::IPublisher<T> {
public:
    // Stores a copy in order of arrival, so index 0 is the first message since the fixture was
    // made, and size() shows whether a repeated call published again.
    void Publish(const T& message) override { published.push_back(message); }
    std::vector<T> published;
};

class FakeClicks : public platform::ISubscriber<ButtonClickedMessage> {
public:
    platform::Subscription Subscribe(std::function<void(const ButtonClickedMessage&)> handler) override {
        return clicked.Subscribe(handler);
    }
    // Passes the click to the subscribers under the screen name "QuorvexHudScreen"; the button
    // name is the only part a test can vary.
    void Click(const std::string& button) { clicked.Invoke({"QuorvexHudScreen", button}); }
    platform::Event<const ButtonClickedMessage&> clicked;
};

// One object serves three request types, and the overload of Invoke is picked by the type of the
// request.
class FakeDeviceAndSound : public platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>,
                           public platform::IRequestHandler<PauseAllSoundsRequest, PauseAllSoundsResponse>,
                           public platform::IRequestHandler<ResumeAllSoundsRequest, ResumeAllSoundsResponse> {
public:
    DeviceInfoResponse Invoke(const DeviceInfoRequest&) override {
        DeviceInfoResponse response;
        // Tests rely on this exact value: a new level must carry "1.4", and a save made with "1.3"
        // must be brought up to it.
        response.appVersion.version = "1.4";
        return response;
    }
    PauseAllSoundsResponse Invoke(const PauseAllSoundsRequest&) override {
        ++soundPauses;
        return {};
    }
    ResumeAllSoundsResponse Invoke(const ResumeAllSoundsRequest&) override {
        ++soundResumes;
        return {};
    }
    int soundPauses = 0, soundResumes = 0;
};

// The name the level state tests and the run-loop bench know the shared joystick by.
using FakeJoystick = fakes::Joystick;

}  // namespace quorvex::levelfakes
