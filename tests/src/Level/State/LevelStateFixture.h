/*
 * Declares the scripted systems, recording fakes and world that drive a GameStateQuorvex without
 * real waves, enemies or sound. A test sets plain fields on the scripted classes, advances frames
 * with Run, and then reads back the vectors, counters and shared log that the calls left behind.
 * Waves, enemies, player and power-ups belong to the level scope, while GameServices stands in for
 * several game-scope services at once. LevelStateWorld owns all of this and holds the set-up
 * order; LevelStateFixture joins it to GoogleTest. SetUp must have run before the helpers that use
 * the profile, the gameplay or the manager are called.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/messaging/Broker.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "../Screens/Hud/HudFixture.h"
#include "../Screens/States/OverlayFixture.h"
#include "App/AdConsent/AdConsentSystem.h"
#include "App/ChildScope/ChildScopeService.h"
#include "Contracts/IAdConsentSystemRequests.h"
#include "Contracts/IAdSystemRequests.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/GearAssetsSystem.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Hub/State/GameStateMetagame.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Powerups/IQuorvexPauseSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/TimerSystem.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/States/GameStatePause.h"
#include "Level/Screens/States/GameStateRevive.h"
#include "Level/State/GameStateQuorvex.h"
#include "Messages/PlayerState/Wallet.h"
#include "Profiling/ITimingSample.h"
#include "Profiling/ITimingService.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/GearSystems/GearAssetsWorld.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "src/Level/Run/Gameplay/GameplayFakes.h"
#include "src/Level/Run/Player/PlayerFakes.h"
#include "src/SellX/Fakes/SellXServiceFakes.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/ScriptedAds.h"

namespace levelstatefixtures {

using namespace quorvex;

// The chapter's waves as the level's wave watcher and HUD see them; the test completes a wave
// when it wants the level to move on.
class ScriptedWaves final : public IWaveSystem {
public:
    void InitializeChapterWaves(platform::ObjectRef<EnemySpawnConfiguration>, BossFightQuery) override {}
    int32_t GetCurrentWave() override { return current; }
    int32_t GetTotalWaves() override { return total; }
    int32_t GetCurrentWaveEnemiesKilled() override { return 0; }
    int32_t GetCurrentWaveTotalEnemies() override { return 0; }
    float GetCurrentWaveProgress() override { return 0; }
    // Waves are looked up by number in the unrewardable set: with {2} in it, this is true while
    // current is 2 and false again once wave 3 starts.
    bool IsCurrentWaveUnrewardable() override { return unrewardable.count(current) > 0; }
    bool IsWaveUnrewardable(int32_t wave) override { return unrewardable.count(wave) > 0; }
    bool IsBossWave() override { return false; }
    bool IsWaveComplete() override { return complete; }
    // Starting a wave clears the completion flag. If wave 2 was completed, complete stays true
    // until StartWave(3) sets current to 3 and complete to false. Without the reset, wave 3 would
    // look finished from its first frame.
    void StartWave(int32_t wave, std::shared_ptr<IQuorvexHudScreen>, platform::CancellationToken) override {
        current = wave;
        complete = false;
    }
    // Marks the wave complete but leaves current alone; moving on takes another StartWave.
    void CompleteCurrentWave() override { complete = true; }
    void OnEnemyKilled(std::shared_ptr<IQuorvexHudScreen>) override {}
    void ResetWaveProgress(std::shared_ptr<IQuorvexHudScreen>) override { ++progressResets; }
    void AddEnemyInWave(int32_t) override {}
    void SetFtueInvincibilityModeWave3(bool enabled) override { wave3Mode = enabled; }
    void SetFtueInvincibilityModeWave5(bool enabled) override { wave5Mode = enabled; }
    void Dispose() override {}

    // These fields are the script: a test writes them directly, and the getters above return them
    // unchanged.
    int32_t current = 0, total = 4, progressResets = 0;
    bool complete = false, wave3Mode = false, wave5Mode = false;
    std::set<int32_t> unrewardable;
};

// Each start of a chapter wave is one more set of spawn loops.
class ScriptedEnemies final : public levelfakes::FakeEnemySystem {
public:
    // Takes the same ScriptedWaves object that the level scope registers, so that a start made
    // here shows up in the wave numbers the level reads.
    explicit ScriptedEnemies(std::shared_ptr<ScriptedWaves> waves) : waves(std::move(waves)) {}
    // Notes the wave, then starts it in the shared ScriptedWaves before returning a finished task.
    // The null HUD is fine because ScriptedWaves ignores that argument. Starting the same wave
    // twice leaves two entries in starts, which exposes a doubled start.
    platform::Task<> StartChapterWave(int32_t wave, platform::CancellationToken token) override {
        starts.push_back(wave);
        waves->StartWave(wave, nullptr, token);
        return levelfakes::Done();
    }
    platform::Task<> LoadEnemies(platform::CancellationToken) override {
        ++loads;
        return levelfakes::Done();
    }
    // One entry per call, holding the flag that was passed, so the size gives the number of calls
    // and the values tell whether bosses were included.
    void KillAllEnemies(bool bossesToo) override { kills.push_back(bossesToo); }
    void SetFtueInvincibilityModeWave3(bool enabled) override { wave3Mode = enabled; }
    void SetFtueInvincibilityModeWave5(bool enabled) override { wave5Mode = enabled; }

    std::shared_ptr<ScriptedWaves> waves;
    std::vector<int32_t> starts;
    std::vector<bool> kills;
    int loads = 0;
    bool wave3Mode = false, wave5Mode = false;
};

// A player whose health, death animation and invincibility are plain fields, while the rest comes
// from the base fake.
class ScriptedPlayer final : public levelfakes::FakePlayerSystem {
public:
    void EnableFtueInvincibility(bool enabled) override { invincible = enabled; }
    // Stores the requested health fraction before the base fake carries out the revive, so a test
    // can check both the number of revives and their amounts.
    void RevivePlayer(float healthPercent) override {
        revivedAt.push_back(healthPercent);
        FakePlayerSystem::RevivePlayer(healthPercent);
    }
    std::vector<float> revivedAt;
    // Reading the flag consumes it: after a test sets deathAnimationEnded to true, the first call
    // returns true and the next returns false. One set therefore stands for one finished
    // animation, even if the level polls each frame.
    bool DidPlayerDeathAnimationFinish() override { return std::exchange(deathAnimationEnded, false); }
    float GetCurrentHealthPercentage() override { return healthFraction; }
    bool invincible = false, deathAnimationEnded = false;
    float healthFraction = 1;
};

// Power-up flags that a test sets by hand to steer the level into its recovery and re-roll paths.
class ScriptedPowerups final : public playerfakes::FakePowerupSystem {
public:
    // The base fake gets a private log of its own, so its entries do not mix with the world's
    // shared log.
    ScriptedPowerups() : FakePowerupSystem(std::make_shared<std::vector<std::string>>()) {}
    bool HasRecoveryFlow() override { return recovery; }
    bool ShouldReRollPowerupSelectionScreen() override { return reRoll; }
    // Writes the same flag that ShouldReRollPowerupSelectionScreen reads, so a re-roll asked for
    // by a test lasts until the code under test clears it.
    void HandleReRollPowerupSelectionScreen(bool value) override { reRoll = value; }
    bool IsButtonReRollActive() override { return reRollButtonActive; }
    bool recovery = false, reRoll = false, reRollButtonActive = false;
};

// Player stats whose health notifications are raised by the test.
class ScriptedStats final : public fakes::PlayerStatsSystem {
public:
    // Sends subscribers to the local event, which is the one Health raises.
    platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged handler) override {
        return healthChanged.Subscribe(std::move(handler));
    }
    // Health(30) notifies subscribers with 30 out of 100. It does not touch
    // ScriptedPlayer::healthFraction, so a test that needs both to agree sets both.
    void Health(float current, float max = 100) { healthChanged.Invoke(current, max); }
    platform::Event<float, float> healthChanged;
};

// Records which chapters' backgrounds were requested and logs each hide and show.
class FakeBackground final : public IGameBackgroundSystem {
public:
    platform::Task<> LoadAndInstantiateBackgroundIfNeeded(int32_t chapter, platform::CancellationToken) override {
        loadedChapters.push_back(chapter);
        return levelfakes::Done();
    }
    void HideBackground() override { log->push_back("background.Hide"); }
    void ShowBackground() override { log->push_back("background.Show"); }
    std::string GetLastBackgroundName() override { return "forest"; }
    std::vector<int32_t> loadedChapters;
    // Null until LevelStateWorld::SetUp assigns the shared log; hiding or showing the background
    // earlier would dereference null.
    std::shared_ptr<std::vector<std::string>> log;
};

// An enemy intro system that does nothing and always reports that it is not ready for a new enemy.
class FakeIntro final : public IEnemyIntroSystem {
public:
    void IntroduceEnemy(const std::string&, EnemyStyle, EnemyType, ElementType) override {}
    bool IsReadyForIntroNewEnemy() override { return false; }
    void SetReadyForNewIntro() override {}
    void InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen>) override {}
    void DisableFeature() override {}
    void Dispose() override {}
};

// What the revive overlay needs beyond the level's own services.
class ReviveOverlayServices final : public IBusySpinnerSystem,
                                    public GameStateRevive::UIRootHandler,
                                    public GameStateRevive::UICameraHandler {
public:
    void Show() override {}
    void Hide() override {}
    UIRootResponse Invoke(const UIRootRequest&) override { return {}; }
    UICameraResponse Invoke(const UICameraRequest&) override { return {}; }
};

// Counts the pause screens handed to it and leaves them unfilled.
class FakePauseFiller final : public IQuorvexPauseSystem {
public:
    void Inject(IQuorvexPauseScreen&) override { ++fills; }
    int fills = 0;
};

// Records in one shared log what the teardown order is checked against.
class GameServices final : public IAudioSystem,
                           public ITimingService,
                           public sellxfakes::NoSellXSystem,
                           public sellxfakes::NoBadgeSystem,
                           public IGameAnalyticsSystem,
                           public IGameSceneSystem {
public:
    class Sample final : public ITimingSample {
    public:
        double GetElapsed() const override { return 0; }
        void Dispose() override {}
    };

    explicit GameServices(std::shared_ptr<std::vector<std::string>> log) : log(std::move(log)) {}

    // The entry is written at the call and the returned task is already finished, so the log shows
    // the order of calls with no loading delay in between.
    platform::Task<> LoadSoundbank(const std::string& id, platform::CancellationToken) override {
        this->log->push_back("audio.Load " + id);
        return levelfakes::Done();
    }
    void UnloadSoundbank(const std::string& id) override { log->push_back("audio.Unload " + id); }
    void PlayMusicTrack(const std::string& id) override { log->push_back("audio.Play " + id); }
    void StopMusicTrack() override { log->push_back("audio.StopMusic"); }
    platform::Task<> PlayEffect(const std::string&, float, platform::CancellationToken) override { return levelfakes::Done(); }
    void StopEffect(const std::string&) override {}
    void ToggleChannel(AudioChannel, bool) override {}
    bool GetActiveChannel(AudioChannel) const override { return true; }
    void Pause() override {}
    void Resume() override {}

    // Keeps the trace's name, drops the first argument, and returns a sample whose elapsed time is
    // zero.
    std::shared_ptr<ITimingSample> Trace(const std::string&, const std::string& name) override {
        traces.push_back(name);
        return std::make_shared<Sample>();
    }
    void Trace(const TimingSampleData&) override {}
    void RecordAppInitializeEnd(double) override {}
    void RecordFirstInteractiveFrame() override {}
    void FlushStartupData() override {}

    platform::Task<> ProcessTransitions(PopupPlacement, SellXReactionHandler, const SellXEventTypeFilter*, platform::CancellationToken) override {
        ++transitions;
        return levelfakes::Done();
    }

    void HideAllImmediate() override { log->push_back("badges.HideAll"); }
    void ShowAllImmediate() override {}
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    // Awaiting this throws a cancellation at once. A click that never came would leave the caller
    // waiting, and a made-up one would start a flow that the test did not ask for.
    platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken) override {
        return platform::Task<SellXEventScopeId>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
    }
    bool HasPendingTransitions() override { return false; }
    void ProcessLifecycle(bool) override {}

    void Report(const std::string& eventName, const AnyMap& properties) override { events.push_back({eventName, properties}); }
    void UpdateUserProperty(const std::string& name, std::any) override { userProperties.push_back(name); }
    // The value must hold a std::string: any_cast throws std::bad_any_cast for any other type,
    // including a string literal stored as const char*. A later value for the same name replaces
    // the earlier one.
    void UpdateSuperProperty(const std::string& name, std::any value) override {
        superProperties[name] = std::any_cast<std::string>(value);
    }
    void ResendIdentify(bool withStateUpdate) override { identifies.push_back(withStateUpdate); }

    platform::Transform* GetQuorvexBackgroundNode() override { return nullptr; }
    platform::Camera* GetQuorvexCamera() override { return nullptr; }
    void EnableQuorvexCamera() override {}
    void DisableQuorvexCamera() override {}
    void InstantiateBackgroundController(platform::CancellationToken) override { log->push_back("scene.Background"); }
    void StopMapUpdate() override { log->push_back("scene.StopMapUpdate"); }

    // Returns the properties of the first event with this name, or null if there is none. The
    // pointer refers into the events vector, so a later Report may invalidate it; read it before
    // running more frames.
    const AnyMap* Event(const std::string& name) const {
        for (const auto& [eventName, properties] : events)
            if (eventName == name) return &properties;
        return nullptr;
    }
    // Each comparison adds 1 or 0, so three reports of which two match give 2.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event.first == name;
        return count;
    }

    // Shared with the background and the overlay callbacks, so entries from different fakes line
    // up in one sequence.
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<std::string> traces, userProperties;
    std::map<std::string, std::string> superProperties;
    std::vector<std::pair<std::string, AnyMap>> events;
    std::vector<bool> identifies;
    int transitions = 0;
};

// No rewarded ad is ever loaded.
inline std::shared_ptr<fakes::ScriptedAds> NoAds() {
    // Each call makes a separate object: the ads registered in the container and those given to
    // the level state do not share their recorded state.
    auto ads = std::make_shared<fakes::ScriptedAds>();
    ads->loaded = false;
    return ads;
}

// The level's scope: its systems are the instances the fixture made.
class TestLevelScope final : public platform::ScopeComponent {
public:
    TestLevelScope() = default;
    // Carries configure over to a copy of the template. Without it, a scope cloned from the
    // template would register nothing.
    TestLevelScope(const TestLevelScope& other) : platform::ScopeComponent(other), configure(other.configure) {}
    std::function<void(platform::ContainerBuilder&)> configure;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        // An empty configure is skipped, since calling an empty std::function throws.
        if (configure) configure(builder);
    }
};

// An overlay the test holds open and closes; it stands on the manager's stack like the real one.
class HeldOverlay final : public GameStateBase<int> {
public:
    explicit HeldOverlay(std::shared_ptr<platform::TaskCompletionSource<>> release) : _release(std::move(release)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override {
        // Waits until CloseOverlay sets the result on the shared source. The run's token goes into
        // the wait too, so the overlay does not depend on the test's release alone.
        co_await EndOnCancellation(_release->GetTask(), token);
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    // Shared with LevelStateWorld::overlayRelease. The overlay keeps its own reference, so the
    // source survives after CloseOverlay drops the world's.
    std::shared_ptr<platform::TaskCompletionSource<>> _release;
};

// Where the level lands: the hub's class, entered and left at once, since the level's tests
// look only at the switch.
class LandedHub final : public GameStateMetagame {
public:
    // The hub base gets an empty set of services, which is enough because OnRun is replaced and
    // uses none of them.
    LandedHub() : GameStateMetagame(GameStateMetagameServices{}) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken) override { return platform::Task<>::Completed(); }
};

// A GameManager switched to GameStateQuorvex over a level scope of the real gameplay run loop and
// scripted waves, enemies, player and power-ups; the game-scope services are recording fakes.
// Plain, so a bench can drive it; the tests use it through LevelStateFixture.
struct LevelStateWorld : overlayfixtures::OverlayWorld {
    // Members are initialised in the order they are declared, and many initialisers below read
    // earlier ones: profileStorage needs folder, services needs log, enemies needs waves. Keep
    // each member after those it uses. Destruction runs in reverse, so the folder outlasts the
    // storage that works in it.
    TempFolder folder;
    GameLoggerCapture logged;
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Puts the fake clock in place of the platform clock for as long as the world lives; time then
    // moves when Run advances it.
    platform::Clock::Override clockOverride{clock};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    // The profile.
    std::shared_ptr<test_support::CountingStorage> profileStorage = std::make_shared<test_support::CountingStorage>(folder.Path());
    std::shared_ptr<test_support::Services> profileServices = test_support::HarnessServices();
    std::shared_ptr<platform::Broker<PlayerStateChangedMessage>> profileChanged =
        std::make_shared<platform::Broker<PlayerStateChangedMessage>>();
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime = std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    std::shared_ptr<PlayerStateSystem> profile;

    // Game scope.
    std::shared_ptr<GameServices> services = std::make_shared<GameServices>(log);
    // The real gear assets over the profile; no gear bundle is on this device.
    std::shared_ptr<fakes::AssetBundles> gearBundles = std::make_shared<fakes::AssetBundles>();
    // Stays null until the first MakeDependencies call creates it.
    std::shared_ptr<GearAssetsSystem> gearAssets;
    std::shared_ptr<platform::StandInConsent> consentKit = std::make_shared<platform::StandInConsent>();
    std::shared_ptr<fakes::StateStorage<LevelState>> levelStorage = std::make_shared<fakes::StateStorage<LevelState>>();
    std::shared_ptr<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>> loadingScreen =
        std::make_shared<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>>();
    std::shared_ptr<fakes::Handler<TransitionScreenRequest, TransitionScreenResponse>> transitions =
        std::make_shared<fakes::Handler<TransitionScreenRequest, TransitionScreenResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> setProperty =
        std::make_shared<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>();
    std::shared_ptr<fakes::Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>> levelHeartbeatMode =
        std::make_shared<fakes::Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>>();
    std::shared_ptr<platform::StandInAdMediation> mediation = std::make_shared<platform::StandInAdMediation>();
    // Only the revive-token wallet; its changes, with their sources, go to `tokenWalletChanges`.
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> tokenWalletChanges =
        std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<PlayerWallet> reviveTokens =
        std::make_shared<PlayerWallet>(0, ResourceType::ReviveTokens, tokenWalletChanges, "", nullptr, 1000);
    // Built by a lambda that runs immediately, so reviveTokens has to be declared above it. The
    // inventory holds that same wallet, and a balance changed through reviveTokens is what the
    // level and the revive overlay see.
    std::shared_ptr<fakes::Inventory<PlayerWallet>> inventory = [this] {
        auto wallets = std::make_shared<fakes::Inventory<PlayerWallet>>();
        wallets->wallets[ResourceType::ReviveTokens] = reviveTokens;
        return wallets;
    }();
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> globalData = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    // The game scope resolves the global data, the wallets and the ads optionally.
    bool levelHasReviveServices = true;
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reported =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    platform::ObjectRef<TrialsConfiguration> trials;

    // Level scope.
    std::shared_ptr<ScriptedWaves> waves = std::make_shared<ScriptedWaves>();
    std::shared_ptr<ScriptedEnemies> enemies = std::make_shared<ScriptedEnemies>(waves);
    std::shared_ptr<ScriptedPlayer> player = std::make_shared<ScriptedPlayer>();
    std::shared_ptr<ScriptedPowerups> powerups = std::make_shared<ScriptedPowerups>();
    std::shared_ptr<ScriptedStats> stats = std::make_shared<ScriptedStats>();
    std::shared_ptr<playerfakes::FakeCollectingSystem> collecting =
        std::make_shared<playerfakes::FakeCollectingSystem>(std::make_shared<std::vector<std::string>>());
    std::shared_ptr<FakeBackground> background = std::make_shared<FakeBackground>();
    std::shared_ptr<levelfakes::FakeDeviceAndSound> device = std::make_shared<levelfakes::FakeDeviceAndSound>();
    levelfakes::StarterGear gear;
    std::shared_ptr<QuorvexGameplaySystem> gameplay;
    std::shared_ptr<ChildScopeService> childScopes;
    // Kept detached as a template; SetUp adds the TestLevelScope component that level scopes are
    // made from.
    std::shared_ptr<platform::GameObject> levelScopeTemplate = platform::GameObject::CreateDetached("QuorvexScope");
    platform::GameObject* gameScopeObject = nullptr;
    // Not owned. It is null until the level creates its HUD and is not cleared when that screen is
    // destroyed.
    QuorvexHudScreen* hud = nullptr;
    hudfixtures::FakeJoystickComponent* stick = nullptr;

    // The overlays pushed through the level state's seam: each records its context and stands on
    // the stack until the test closes it.
    std::vector<GameStatePowerUpSelectionContext> selections;
    // Runs parallel to selections: entry i is the player's tier when selection i opened, or -1 if
    // there was no level state.
    std::vector<int32_t> tiersAtSelection;
    std::shared_ptr<platform::TaskCompletionSource<>> overlayRelease;
    // While false, a power-up selection is recorded and finishes at once. When true, a HeldOverlay
    // is pushed and stays until CloseOverlay.
    bool holdOverlays = false;
    std::function<void()> onSelection;
    std::vector<int32_t> secrets;

    // The live chapter the profile starts at; above 0 every match tutorial counts as done.
    int32_t liveChapter = 2;
    std::weak_ptr<GameStateQuorvex> state;
    platform::Task<> switchedAway;

    void RegisterServices(platform::ContainerBuilder& builder) override;
    void SetUp() override;
    void TearDown() override;

    GameStateQuorvex::Dependencies MakeDependencies();
    void SetFtue(bool first, bool second, bool third) {
        profile->SetFirstMatchTutorialCompleted(first);
        profile->SetSecondMatchTutorialCompleted(second);
        profile->SetThirdMatchTutorialCompleted(third);
    }
    void SetLiveChapter(int32_t chapter) {
        // The live chapter only moves forward. Going from 0 to 2 makes two attempts; a target at
        // or below the current chapter makes none and changes just the selection below.
        for (int32_t i = profile->GetCurrentLiveChapter(); i < chapter; ++i) profile->TryMoveToNextChapter(9);
        profile->SetCurrentSelectedChapter(chapter);
    }
    void Switch(GameStateQuorvexContext context);
    // Can return null when no level state exists, so callers that may run that early check the
    // result.
    std::shared_ptr<LevelState> Level() { return gameplay->GetCurrentLevelState(); }
    // Sets the flag and nothing more; the level can react once further frames have run.
    void CompleteWave() { waves->complete = true; }
    void CloseOverlay() {
        // The member is emptied before the source is completed. If the release leads straight to a
        // new overlay, its source is then not wiped out. A second call, or one with no overlay
        // open, does nothing.
        if (auto release = std::exchange(overlayRelease, nullptr)) release->TrySetResult();
    }
    // Publishes on the subscriber that MakeDependencies gives the level state. The gameplay system
    // has a separate FakeClicks, so it does not hear these taps.
    void Tap(const std::string& button) { clicks->Publish(ButtonClickedMessage{"QuorvexHudScreen", button}); }
    std::string Top() const { return manager->GetCurrentState(); }
    // Moves the clock and then steps the runtime by the same sixtieth of a second, so code that
    // reads the clock and code that uses the frame's delta agree within a frame. Run(60) is one
    // second of game time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(platform::TimeSpan::FromSeconds(1.0 / 60));
            runtime.Step(1.0 / 60);
        }
    }
};

struct LevelStateFixture : ::testing::Test, LevelStateWorld {
    // Frames, not the test's own run.
    using LevelStateWorld::Run;
    // This one override serves both bases, since GoogleTest and LevelStateWorld each declare a
    // virtual SetUp.
    void SetUp() override { LevelStateWorld::SetUp(); }
    // A failing test shows the level's log.
    void TearDown() override {
        // Printed before the world is torn down, so the output ends with what the test itself
        // caused and holds no teardown lines.
        if (HasFailure())
            for (const auto& line : logged.Lines()) std::cout << line.message << "\n";
        LevelStateWorld::TearDown();
    }
};

}  // namespace levelstatefixtures
