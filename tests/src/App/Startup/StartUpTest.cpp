// Headless start-ups of the whole app from fixture folders: the root scope with its services, the
// app states, "GameScope" and the start-up root state, each ending in one switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/json/Json.h"
#include "platform/kits/OnlineServices.h"
#include "platform/kits/cloudstorage/ObjectStore.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/IPublisher.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/web/InternetProbe.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Boot/AppScope.h"
#include "App/Boot/BootScreen.h"
#include "App/Boot/GameBoot.h"
#include "App/Device/INotificationOSService.h"
#include "App/Device/IStoreRateService.h"
#include "App/Dialog/GenericMessageScreenService.h"
#include "App/Haptics/HapticService.h"
#include "App/Loading/LoadingScreenService.h"
#include "App/Scopes/GameScope.h"
#include "App/Scopes/MetagameScope.h"
#include "App/Scopes/QuorvexScope.h"
#include "App/SignInProviders/SocialLoginManagementService.h"
#include "App/Startup/ChooseFileSaveScreen.h"
#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/GameStateNoInternet.h"
#include "App/Startup/NoInternetScreen.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/IAdConsentSystem.h"
#include "Contracts/IAdSystem.h"
#include "Data/Level/LevelState.h"
#include "DataSource/SellX/SellXStateSystem.h"
#include "DataSource/Serialization/LevelStateSerializer.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/LevelStateStorage.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Level/Screens/Comics/ComicSegmentPlayer.h"
#include "Level/Screens/Comics/GameStateDeathComic.h"
#include "Level/Screens/Comics/GameStateIntroCutscene.h"
#include "Level/Screens/Comics/GameStateWinComic.h"
#include "Level/Screens/Comics/GameStateWinComic4.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Localization.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/UI/PointerHint.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Tooltip.h"
#include "Messages/UI/Transition.h"
#include "Resource/GearResourceItem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "Shared/Templates/Utils/ResourceHelper.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/RootScreenSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/RealTimeSteps.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::StartUpTest {

namespace fs = std::filesystem;

namespace {

// The version the running app reports. StoreLevel() writes it into a saved level that should
// resume, and any other value makes the start-up discard that level.
constexpr const char* AppVersionText = "1.0.0";

// One process of the app over the fixture's folders: built in the constructor, torn down with it.
class HeadlessApp {
public:
    // What a test can change about the start. The defaults give a connected device with the
    // shipped configuration, nobody signed in, and a test failure if the app reaches its error
    // state.
    struct Options {
        bool offline = false;
        // Runs inside the first frame of Loading, before the game scope exists.
        std::function<void()> duringLoading;
        // Runs each time the Initial state is entered; unlike duringLoading it has no run-once
        // guard.
        std::function<void()> duringInitial;
        // The remote configuration's documents; the shipped ones when empty.
        fs::path remoteConfig;
        // The games service's signed-in player; nobody when empty.
        std::string signedInAs;
        // A test that drives the app into its error state says so; any other fails when it gets there.
        bool expectErrorState = false;
        // The connection check; the embedded services' (always connected, or offline) when empty.
        std::shared_ptr<platform::IInternetProbe> probe;
    };

    // Boots the app in a fixed order: the runtime, the connection probe and remote configuration,
    // the hooks on the game and device settings, then Provide() and the boot scene. The hooks must
    // be in place before the boot scene runs, or the first states would be missing from the
    // journal.
    HeadlessApp(const fs::path& data, const fs::path& cache, Options options)
        : _runtime([&] {
              platform::RuntimeOptions runtime;
              runtime.persistentDataFolder = data;
              runtime.temporaryCacheFolder = cache;
              runtime.packageDataFolder = support::RepoContentFolder();
              runtime.device.version = AppVersionText;
              // Records the exit code instead of ending the test process. The device's quit hook
              // below writes to the same list, so a test sees quits from either path.
              runtime.exitFunction = [this](int code) { quitCodes.push_back(code); };
              return runtime;
          }()) {
        // One probe serves both the remote configuration and the boot, so the two agree on whether
        // there is a connection.
        std::shared_ptr<platform::IInternetProbe> probe =
            options.probe ? options.probe : std::make_shared<platform::InternetProbe>(platform::InternetProbeSettings{"", options.offline});
        auto remoteConfig = platform::RemoteConfigService::Create(
            std::make_shared<platform::EmbeddedRemoteConfigProvider>(
                options.remoteConfig.empty() ? support::RepoContentFolder() / "remoteconfig" : options.remoteConfig, probe));
        _boot = std::make_unique<GameBoot>(data, cache, remoteConfig, probe);
        // Game states and app states go into one journal with different prefixes, which keeps
        // their relative order testable.
        _boot->game().onGameStateEntered = [this](const std::string& state) { journal.push_back("game " + state); };
        AppScopeConfiguration& device = _boot->device();
        if (!options.signedInAs.empty()) {
            platform::StandInGamesService::Script script;
            script.playerId = options.signedInAs;
            device.gamesService = std::make_shared<platform::StandInGamesService>(script);
        }
        device.quit = [this](int code) { quitCodes.push_back(code); };
        _expectErrorState = options.expectErrorState;
        // The options are captured by value because this callback runs long after the
        // constructor's parameter is gone, for example on a restart.
        device.onAppStateEntered = [this, options](AppManager::AppState state) {
            journal.push_back(std::string("app ") + AppManager::AppStateName(state));
            if (state == AppManager::AppState::Error) ++_errorStates;
            // Loading is entered again after a restart. The flag lets the hook run only the first
            // time, so a failure injected there does not repeat and the second start can succeed.
            if (state == AppManager::AppState::Loading && options.duringLoading && !_loadingHookRan) {
                _loadingHookRan = true;
                options.duringLoading();
            }
            if (state == AppManager::AppState::Initial && options.duringInitial) options.duringInitial();
        };
        _device = _boot->Provide();
        app = BootThroughBootScene(_runtime);
    }
    // Reports an unexpected error state, then disposes the manager. The failure message is read
    // first, while the manager is still live, and ADD_FAILURE does not return, so the clean-up
    // below runs either way. The container may be missing, hence the null checks.
    ~HeadlessApp() {
        auto manager = app->container() ? app->container()->TryResolve<AppManager>() : nullptr;
        if (_errorStates > 0 && !_expectErrorState) {
            const auto failure = manager ? manager->LastFailure() : nullptr;
            ADD_FAILURE() << "the app entered its error state" << (failure ? ": " + failure->Message() : std::string());
        }
        if (manager) manager->Dispose();
        // Unobserved task exceptions are kept outside this object, so they are cleared here and
        // cannot show up in the next app of the same test process.
        platform::UnobservedExceptions::Reset();
    }

    // Steps until the journal holds the line, at most maxFrames of game time and then frames of
    // none; true when it does. The connection check and the live documents' parse run on worker
    // threads, which a busy machine can hold back past any number of frames.
    bool RunUntilSeen(const std::string& line, int maxFrames = 20000) {
        // Saw() looks through the whole journal, so a line written before a restart ends the wait
        // at once. Clear the journal first when waiting for a second occurrence.
        return RunUntil([&] { return Saw(line); }, maxFrames);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        // The second wait starts only if the first ran out of frames. It steps with a frame time
        // of 0.0 for up to ten real seconds, so worker threads can finish without the game's clock
        // moving on.
        return _runtime.RunUntil(done, maxFrames) || testsupport::StepUntil(_runtime, done, std::chrono::seconds(10), 0.0);
    }
    // Counts game states since the journal was last cleared, earlier starts included: a start that
    // enters two states gives 2, and one restart of it gives 4.
    bool RunUntilGameStates(size_t count, int maxFrames = 20000) {
        return RunUntil([&] { return GameStates().size() >= count; }, maxFrames);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _runtime.Step();
    }
    bool Saw(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    // Keeps the game lines in order and cuts their five-character prefix: "game GameStateMetagame"
    // becomes "GameStateMetagame", while "app Loading" is left out.
    std::vector<std::string> GameStates() const {
        std::vector<std::string> states;
        for (const auto& line : journal)
            if (line.rfind("game ", 0) == 0) states.push_back(line.substr(5));
        return states;
    }

    // Asks the root scope anew on each call, so do not hold the result across a restart. The scope
    // has to exist already: wait for a game state before calling this.
    std::shared_ptr<platform::Container> GameContainer() {
        auto fetched = app->container()->Resolve<platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>>()->Invoke({"GameScope"});
        return fetched.scope->container();
    }
    // Publishes the click message directly, so neither the screen nor the button has to exist.
    // Press() goes through the event system and needs a button that is shown.
    void Click(const std::string& screen, const std::string& button) {
        app->container()->Resolve<platform::IPublisher<ButtonClickedMessage>>()->Publish(ButtonClickedMessage{screen, button});
    }
    // The loading reports that reached the analytics reporter: "cached datax loaded", ...
    std::vector<std::string> LoadingReports() const {
        // Filters the analytics events by document name. The spaces around each name belong to the
        // match: "event cached datax loaded" loses its six-character prefix and matches " datax ".
        std::vector<std::string> reports;
        for (const auto& record : AnalyticsRecords()) {
            if (record.rfind("event ", 0) != 0) continue;
            const std::string name = record.substr(6);
            for (const char* document : {" datax ", " locx ", " sellx "})
                if (name.find(document) != std::string::npos) reports.push_back(name);
        }
        return reports;
    }
    // What reached the analytics reporter (the console one: the app here has no ingestion
    // service): "event NAME" and "user property KEY=VALUE", in order.
    std::vector<std::string> AnalyticsRecords() const {
        static const std::string set = "[Analytics/Mock] Set UserProperty [";
        static const std::string event = "[Analytics/Mock] Event `";
        std::vector<std::string> records;
        // Both kinds of record are recovered from the text of information-level log lines, so a
        // change to the reporter's wording must be matched by the two prefixes above.
        for (const auto& line : _analyticsLog.Messages(LogLevel::Information)) {
            if (line.rfind(set, 0) == 0) {
                // The extra -1 drops the closing bracket. What is left, such as "GAID_status,
                // AUTHORIZED", is split at the first comma and becomes "user property
                // GAID_status=AUTHORIZED".
                const std::string body = line.substr(set.size(), line.size() - set.size() - 1);
                const size_t comma = body.find(", ");
                records.push_back("user property " + body.substr(0, comma) + "=" + body.substr(comma + 2));
            } else if (line.rfind(event, 0) == 0) {
                // The event name ends at the next backtick; whatever the line carries after it,
                // such as parameters, is dropped.
                records.push_back("event " + line.substr(event.size(), line.find('`', event.size()) - event.size()));
            }
        }
        return records;
    }
    // The start-up screen shown on the overlay root, with the values its labels show.
    std::string ScreenShown() {
        // Walks the overlay's children in order and returns at the first active start-up screen it
        // recognises. Other active children, such as a transition cover, are passed over.
        platform::Transform* overlay = app->container()->Resolve<IUIRootService>()->GetOverlayRootTransform();
        for (int i = 0; i < overlay->childCount(); ++i) {
            platform::GameObject* screen = overlay->GetChild(i)->gameObject();
            // A hidden screen can stay under the overlay as an inactive object, so being present
            // does not count as being shown.
            if (!screen->activeSelf()) continue;
            if (screen->GetComponent<NoInternetScreen>()) return screen->name;
            if (auto* choice = screen->GetComponent<ChooseFileSaveScreen>()) {
                auto text = [](const platform::ObjectRef<platform::TextLabel>& label) { return label->text(); };
                return screen->name + ": local level " + text(choice->_fileSave1LevelText) + " coins " + text(choice->_fileSave1CoinsText) +
                       " gems " + text(choice->_fileSave1GemsText) + " chapter " + text(choice->_fileSave1ChapterText) + " | cloud level " +
                       text(choice->_fileSave2LevelText) + " coins " + text(choice->_fileSave2CoinsText) + " gems " +
                       text(choice->_fileSave2GemsText) + " chapter " + text(choice->_fileSave2ChapterText);
            }
        }
        // An empty string means that neither of the two start-up screens is active.
        return "";
    }
    std::shared_ptr<LoadingScreenService> Loading() {
        // The cast reaches the concrete service for HasSplash(), which the tests ask for; it
        // yields null if another implementation is registered.
        return std::dynamic_pointer_cast<LoadingScreenService>(app->container()->Resolve<ILoadingScreenService>());
    }
    // Presses the shown button of that name, as a tap does.
    bool Press(const std::string& button) { return platform::EventSystem::Click(button); }

    // Both log captures are declared before the runtime and the boot, so they already listen while
    // the app starts and still exist while it is torn down.
    platform::LogCapture log;
    GameLoggerCapture _analyticsLog;
    std::vector<std::string> journal;
    // Like the journal, this list is declared before _runtime, because the runtime's exit callback
    // writes to it and must not outlive it.
    std::vector<int> quitCodes;
    AppScope* app = nullptr;

private:
    // Members are destroyed in reverse order: the device subscription goes first, then the boot,
    // and the runtime they run on last.
    platform::Runtime _runtime;
    std::unique_ptr<GameBoot> _boot;
    platform::Subscription _device;
    bool _loadingHookRan = false;
    int _errorStates = 0;
    bool _expectErrorState = false;
};

HeadlessApp::Options Offline() {
    HeadlessApp::Options options;
    options.offline = true;
    return options;
}

// Gives each test its own temporary folder. Several HeadlessApp objects in one test share the data
// and cache folders, which is how a test plays a second start of the same installation. The folder
// is declared first because both paths are built from it.
struct StartUp : ::testing::Test {
    TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path cache = folder.Path() / "cache";

    void SetUp() override {
        // Tests store profiles and levels before any app has run, so the folders must exist up
        // front.
        fs::create_directories(data);
        fs::create_directories(cache);
    }

    // What the game saved lands first, so the test's own file is the one left.
    void StoreProfile(const PlayerState& state) const {
        platform::FileWriter::Shared().Flush();
        platform::File::WriteAllBytes(data / PlayerStateStorage::FILE_NAME, PlayerStateSerializer::Serialize(state));
    }
    // A fixed profile in which attempts and coins vary. The attempts decide the landing: with 0
    // the start-up goes into the tutorial level, with 3 into the hub. Coins tell two saves apart,
    // since level and chapter are the same in both.
    static PlayerState Profile(int32_t attempts, int64_t coins) {
        PlayerState state;
        state.userId = "player-7";
        state.isTutorialFeatureEnabled = true;
        state.totalChaptersAttempts = attempts;
        state.coins = coins;
        state.playerLevel = 4;
        // The shipped map has three chapters, so the third stays playable.
        state.currentLiveChapter = 2;
        return state;
    }
    void StoreLevel(const std::string& version, int32_t chapter) const {
        // The level holds default data apart from its chapter and version, which is enough for the
        // start-up to decide between resuming and discarding it.
        LevelState level(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                         std::make_shared<PowerupRelatedData>());
        level.levelRelatedData->currentChapter = chapter;
        level.gameVersion = version;
        platform::FileWriter::Shared().Flush();
        platform::File::WriteAllBytes(data / LevelStateStorage::FILE_NAME, LevelStateSerializer::Serialize(level));
    }
    // The account's save from another device, whose profile has an id of its own.
    void StoreDownloadedSave(PlayerState state) const {
        // The parameter is a copy, so the caller's profile keeps its id. The different id marks
        // the save as someone else's progress and so makes it a conflict.
        state.userId = "player-on-another-device";
        platform::File::WriteAllBytes(data / "_playerServerDownloaded.psv", PlayerStateSerializer::Serialize(state));
    }
    PlayerState StoredProfile() const {
        // Flushes the shared writer first, so the bytes read back include the saves the game has
        // already queued.
        platform::FileWriter::Shared().Flush();
        return PlayerStateSerializer::Deserialize(platform::File::ReadAllBytes(data / PlayerStateStorage::FILE_NAME));
    }
};

}  // namespace

// Follows an offline start to the no-connection screen, then checks that only the screen's own
// button restarts the app.
TEST_F(StartUp, WithoutAConnectionOnlyTheNoConnectionScreenShowsAndItsButtonRunsTheStartUpAgain) {
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    EXPECT_EQ(app.GameStates(), (std::vector<std::string>{"GameStateMetaOrResume", "GameStateNoInternet"}));
    EXPECT_EQ(app.ScreenShown(), "NoInternetScreen");
    // The boot scene gave way to the main scene, whose splash nothing of this start-up took away.
    EXPECT_EQ(platform::GameObject::FindByName("BootScreen"), nullptr);
    EXPECT_TRUE(app.Loading()->HasSplash());
    // Nothing of the rest of the start-up ran: no boot analytics.
    for (const auto& record : app.AnalyticsRecords()) EXPECT_EQ(record.find("deactivated"), std::string::npos) << record;

    // A click from an unrelated screen goes over the same message channel and must not count as
    // the restart button.
    app.Click("SomeScreen", "OtherButton");
    app.Frames(5);
    EXPECT_FALSE(app.Saw("app Restarting"));
    ASSERT_TRUE(app.Press(NoInternetScreen::RestartButtonName));
    ASSERT_TRUE(app.RunUntilSeen("app Restarting"));
    // The first start entered two game states, and the restarted one enters the same two again,
    // which makes four.
    ASSERT_TRUE(app.RunUntilGameStates(4));
    // The additional frames give an unwanted further state the time to appear; the exact
    // comparison of the journal's tail would then fail.
    app.Frames(10);
    const auto restart = std::find(app.journal.begin(), app.journal.end(), "app Restarting");
    EXPECT_EQ(std::vector<std::string>(restart, app.journal.end()),
              (std::vector<std::string>{"app Restarting", "app Loading", "app Playing", "game GameStateMetaOrResume",
                                        "game GameStateNoInternet"}));
}

// Uses the offline landing as a quiet place where the game scope is complete but no level or hub
// is running.
TEST_F(StartUp, TheGameScopeServesTheTooltipHandlerAndCoversAndPointsWithTheShippedScreenAndFinger) {
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    auto game = app.GameContainer();
    auto uiRoot = game->Resolve<IUIRootService>();
    using TooltipHandler = platform::IRequestHandler<ShowTooltipRequest, ShowTooltipResponse>;
    using TimerHandler = platform::IRequestHandler<TransitionTimerRequest, TransitionTimerResponse>;
    EXPECT_NE(game->TryResolve<TooltipHandler>(), nullptr);
    EXPECT_NE(game->TryResolve<TimerHandler>(), nullptr);

    auto hints = game->Resolve<platform::IRequestHandler<ShowPointerHintRequest, ShowPointerHintResponse>>();
    platform::Transform* finger = uiRoot->GetScreenSpaceRootTransform()->Find("PointerHint");
    ASSERT_NE(finger, nullptr) << "the finger waits, hidden, under the screen-space root";
    EXPECT_FALSE(finger->gameObject()->activeSelf());
    EXPECT_NE(hints, nullptr);

    auto screens = game->Resolve<platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>>();
    // Showing the cover returns a task at once. The screen object exists right away, while the
    // task needs frames to complete.
    auto shown = screens->Invoke({TransitionAction::Show, TransitionType::BlackScreen}).transitionTask;
    platform::Transform* black = uiRoot->GetOverlayRootTransform()->Find("BlackTransitionScreen");
    ASSERT_NE(black, nullptr);
    app.Frames(60);
    EXPECT_TRUE(shown.IsCompleted());
    auto hidden = screens->Invoke({TransitionAction::Hide, TransitionType::BlackScreen}).transitionTask;
    app.Frames(60);
    // Checks the status rather than mere completion, because a failed or cancelled task also
    // counts as completed.
    EXPECT_EQ(hidden.Status(), platform::TaskStatus::Succeeded);
    // Hiding deactivates the cover but leaves the object in place, so the pointer found earlier
    // can still be read here.
    EXPECT_FALSE(black->gameObject()->activeSelf());
}

TEST_F(StartUp, TheGameScopeResolvesRewardsWithTheShippedTables) {
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    auto game = app.GameContainer();
    // The expression joins a weighted crate and a random coin amount. The crate becomes a child
    // group of its own, which is why exactly one is expected.
    auto crate = game->Resolve<IResourceParserSystem>()->Parse("gearweight:silver_crate+coins:random(100,400,coins_crate)");
    ASSERT_EQ(crate->ChildGroups().size(), 1u);
    auto gear = std::dynamic_pointer_cast<GearResourceItem>(crate->ChildGroups()[0]->Items().at(0));
    ASSERT_NE(gear, nullptr);
    // Parsing has already drawn a concrete item: the weight's name is used up and an asset id
    // stands in its place.
    EXPECT_TRUE(gear->WeightName.empty());
    EXPECT_FALSE(gear->AssetId.empty());

    auto converter = game->Resolve<IResourceConverterSystem>();
    EXPECT_EQ(converter->GetAllowanceValue("default", ResourceType::Coins), 50) << "a new profile selects chapter 0";
    auto squash = game->Resolve<platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>>();
    // Squashing flattens the child group into the list, which leaves two items: the gear from the
    // crate and the coins.
    EXPECT_EQ(squash->Invoke({crate}).resources->Items().size(), 2u);
}

// Checks after one offline start that the device-facing services are up, which shows that none of
// them waits for a connection.
TEST_F(StartUp, TheStartUpBringsUpOnlineServicesAdsAttributionProductsAndHaptics) {
    PlayerState profile = Profile(0, 10);
    // Haptics are switched on in the stored profile, ahead of the button tap at the end that is
    // expected to set a vibration.
    profile.enableHaptics = true;
    StoreProfile(profile);
    // The online services keep their state for the whole process. Without the reset, starts made
    // by earlier tests would be counted and the expected count of 1 would not hold.
    platform::OnlineServices::Reset();
    // Created before the app, so that lines written during the boot are captured too.
    GameLoggerCapture lines;
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    app.Frames(5);
    auto root = app.app->container();

    EXPECT_TRUE(platform::OnlineServices::IsInitialized());
    EXPECT_EQ(platform::OnlineServices::initializationCount(), 1);
    EXPECT_TRUE(root->Resolve<SocialLoginManagementService>()->Service(SocialLoginType::Google).IsServiceAvailable());
    // A snapshot of the records at this moment; the reference keeps the returned vector alive.
    // Events sent later need a new call, as the tutorial step below does.
    const auto& records = app.AnalyticsRecords();
    EXPECT_NE(std::find(records.begin(), records.end(), "user property GAID=00000000-0000-4000-8000-000000000000"), records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "user property GAID_status=AUTHORIZED"), records.end());
    EXPECT_EQ(std::any_cast<std::string>(root->Resolve<AnalyticsService>()->superProperties().at("GAID_status")), "AUTHORIZED");
    // The initial state starts the analytics session, identifies the new device by its id and
    // sets the device's user properties.
    auto analytics = root->Resolve<AnalyticsService>();
    EXPECT_TRUE(analytics->isIdentified());
    EXPECT_EQ(analytics->superProperties().count("session_id"), 1u);
    EXPECT_NE(std::find(records.begin(), records.end(), "user property signup_type=guest"), records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "user property device_type=Android"), records.end());

    EXPECT_TRUE(lines.Contains("[PurchaseService] Initializing Purchase System with"));
    EXPECT_NE(root->TryResolve<IStoreRateService>(), nullptr);
    EXPECT_NE(root->TryResolve<INotificationOSService>(), nullptr);
    EXPECT_NE(root->TryResolve<IAdConsentSystem>(), nullptr);
    EXPECT_NE(root->TryResolve<IAdSystem>(), nullptr);

    auto game = app.GameContainer();
    EXPECT_NE(game->TryResolve<ISellXStateSystem>(), nullptr);
    game->Resolve<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>()->Invoke({"tutorial step start", {}, false});
    // The event was sent just now, so it has to be the last record; an event queued for later
    // would not be there yet.
    EXPECT_EQ(app.AnalyticsRecords().back(), "event tutorial step start");
    auto haptics = std::dynamic_pointer_cast<HapticService>(game->Resolve<IHapticService>());
    ASSERT_NE(haptics, nullptr);
    game->Resolve<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>>()->Invoke(
        {HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {}});
    EXPECT_EQ(haptics->hapticFeedbackData().vibration, HapticFeedbackData::Vibrations::Light);
}

TEST_F(StartUp, FirstStartWithoutCachesOrInternetFallsBackToTheBuiltInConfigurationInOrder) {
    // Has to listen before the app is built, since the lines compared here are written while it
    // loads.
    const GameLoggerCapture said;
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    std::vector<std::string> remoteX;
    for (const auto& line : said.Messages(LogLevel::Information))
        if (line.find("[RemoteXSystem]") != std::string::npos) remoteX.push_back(line);
    // Live DataX, LocX and SellX one after another, then the A/B test id; no cache was there to
    // apply. No connection is an expected state: not one error line.
    EXPECT_EQ(remoteX, (std::vector<std::string>{"[RemoteXSystem] : No internet. Not fetching remote DataX.",
                                                 "[RemoteXSystem] : No internet. Not fetching remote LocX.",
                                                 "[RemoteXSystem] : No internet. Not fetching remote SellX.",
                                                 "[RemoteXSystem] : No internet. Not fetching remote DataX."}));
    // Covers the platform's log, which is separate from the game logger captured above.
    EXPECT_EQ(app.log.Count(platform::LogType::Error), 0u);
    // A loading report is sent for a document that was loaded, and here there was neither a cache
    // nor a connection to load one from.
    EXPECT_TRUE(app.LoadingReports().empty());
    bool noAbTest = false;
    for (const auto& record : app.AnalyticsRecords()) noAbTest |= record == "user property ab_test_id=none";
    EXPECT_TRUE(noAbTest);
    // Waits for a write to this path that may still be queued. Checking at once could miss a cache
    // file that lands a moment later.
    platform::FileWriter::Shared().Wait(cache / "_halvo.datax");
    EXPECT_FALSE(fs::exists(cache / "_halvo.datax"));
}

// A connection check can block for its whole timeout (a silent probe address): the start-up makes
// every one of them on a worker, and the frames go on meanwhile.
TEST_F(StartUp, NoConnectionCheckHoldsTheMainThread) {
    // Counts the checks and notes the thread each one runs on. The counters are atomic because
    // workers raise them while the test's thread reads them.
    struct WatchedProbe final : platform::IInternetProbe {
        std::atomic<int> checks = 0;
        std::atomic<int> onMainThread = 0;
        bool Check(int32_t) override {
            ++checks;
            if (platform::MainThread::IsMainThread()) ++onMainThread;
            // Answers at once and reports a connection, so the start-up goes through its online
            // path and reaches the later checks. The test judges the thread, not the time taken.
            return true;
        }
    };
    auto probe = std::make_shared<WatchedProbe>();
    HeadlessApp::Options options;
    options.probe = probe;
    HeadlessApp app(data, cache, options);
    // Two game states mean that the start-up decision has been made and its landing state entered.
    ASSERT_TRUE(app.RunUntilGameStates(2));
    EXPECT_GE(probe->checks, 3) << "the loading state's, the start-up decision's and the initial download's";
    EXPECT_EQ(probe->onMainThread, 0);
}

TEST_F(StartUp, ANewPlayerGetsTheStarterWeaponAndTheTutorialLevelAndTheNextRunIsAReturningStart) {
    {
        // The inner block ends the first app before the second one opens the same folders; two
        // live apps would write the same files.
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game GameStateQuorvex"));
        EXPECT_EQ(app.GameStates(), (std::vector<std::string>{"GameStateMetaOrResume", "GameStateQuorvex"}));
        // With an empty data folder there is no profile to read, so the start-up makes one and
        // marks it as new.
        EXPECT_TRUE(app.GameContainer()->Resolve<PlayerStateSystem>()->GetIsNewProfile());
        // The grant is saved with a frame rather than on the spot. Two frames let the save reach
        // the writer, and StoredProfile() then flushes it to disk.
        app.Frames(2);
        const PlayerState saved = StoredProfile();
        ASSERT_EQ(saved.gearData.size(), 1u);
        EXPECT_EQ(saved.gearData[0].gearAssetId, "bananagun");
        EXPECT_EQ(saved.gearData[0].gearLevel, 1);
        // The equipped weapon is named by the gear's own instance id, not by its asset id
        // "bananagun".
        EXPECT_EQ(saved.equippedWeaponId, saved.gearData[0].id);
        // No choice was made: a cloud save found at a later start is still offered.
        EXPECT_FALSE(saved.hasPlayerChosenFileToSave);
        EXPECT_TRUE(app.Saw("app Initial"));
    }
    // The second start should find a cached configuration, so the write of the cache file must
    // have finished first.
    platform::FileWriter::Shared().Wait(cache / "_halvo.datax");
    EXPECT_TRUE(fs::exists(cache / "_halvo.datax"));
    // Remembered so that the check after the second start can tell the kept weapon from a newly
    // granted one of the same kind.
    const std::string firstWeapon = StoredProfile().gearData[0].id;
    HeadlessApp second(data, cache, {});
    ASSERT_TRUE(second.RunUntilSeen("game GameStateQuorvex"));
    EXPECT_FALSE(second.GameContainer()->Resolve<PlayerStateSystem>()->GetIsNewProfile());
    const auto reports = second.LoadingReports();
    ASSERT_FALSE(reports.empty());
    // The cache is applied before any live document, so its report has to come first.
    EXPECT_EQ(reports.front(), "cached datax loaded");
    // Closed during the tutorial level, the player starts it again with the weapon granted before.
    second.Frames(2);
    const PlayerState again = StoredProfile();
    // Still one item: a second grant would make two, even though the player enters the same
    // tutorial level again.
    ASSERT_EQ(again.gearData.size(), 1u);
    EXPECT_EQ(again.gearData[0].id, firstWeapon);
    EXPECT_EQ(again.equippedWeaponId, firstWeapon);
}

TEST_F(StartUp, TheCommonSoundBankAndLiveOpsBundleLoadFromThePackage) {
    GameLoggerCapture lines;
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateQuorvex"));
    const auto& bundles = app.app->container()->Resolve<IAssetBundleService>()->GetAllBundles();
    // Bundles are looked up by name and location group together, so the right name in a different
    // group would not be found.
    for (const AssetBundleLocation& location : {AssetBundleLocation{"sellx_common", AssetLocationGroup::SellX},
                                                AssetBundleLocation{"soundbank_common", AssetLocationGroup::ClientAssets}}) {
        auto it = bundles.find(location);
        ASSERT_NE(it, bundles.end()) << location.bundleName;
        EXPECT_TRUE(it->second->result.IsSuccess()) << location.bundleName;
    }
    // Read failures can end up in either the platform's log or the game logger's, so both are
    // searched.
    EXPECT_FALSE(app.log.Contains("cannot be read"));
    EXPECT_FALSE(lines.Contains("Failed loading soundbank"));
}

// Three attempts in the stored profile take the start-up past the tutorial level and into the hub.
TEST_F(StartUp, APlayerWhoPlayedAChapterLandsInTheHubWithOneRevive) {
    StoreProfile(Profile(3, 120));
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    EXPECT_EQ(app.GameStates(), (std::vector<std::string>{"GameStateMetaOrResume", "GameStateMetagame"}));
    // Profile() does not set this field, so the value comes from the default or the start-up and
    // not from the test.
    EXPECT_EQ(app.GameContainer()->Resolve<PlayerStateSystem>()->State().reviveTimesAllowed, 1);
    std::vector<std::string> boot;
    for (const auto& record : app.AnalyticsRecords())
        if (record.find("deactivated") != std::string::npos || record.find("live_") != std::string::npos) boot.push_back(record);
    // Compares the filtered list as a whole, so a missing, repeated or reordered property fails
    // the test.
    EXPECT_EQ(boot, (std::vector<std::string>{"user property deactivated=False", "user property live_map_index=1",
                                              "user property live_chapter_index=3"}));
}

TEST_F(StartUp, TheGameScopeGrantsRewardsIntoTheWalletsAndFormatsAmountsWithTheShippedTexts) {
    StoreProfile(Profile(3, 120));
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    auto game = app.GameContainer();
    auto dispense = game->Resolve<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();

    // Grants 25 coins on top of the 120 in the stored profile, which gives the 145 checked below.
    const auto granted = dispense->Invoke({ResourceHelper::GetCoinsGroup(25), true, "test reward"});

    ASSERT_EQ(granted.completeHandles.size(), 1u);
    EXPECT_EQ(game->Resolve<PlayerStateSystem>()->State().coins, 145) << "a deferred grant is stored at once";
    auto format = game->Resolve<platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>>();
    // 12,345 is 12.345 thousand; the short form keeps two decimals and does not round up to
    // 12.35K.
    EXPECT_EQ(format->Invoke({12'345, ResourceType::Coins, true, ResourceFormatType::Shortest}).formattedAmount, "12.34K");
    EXPECT_EQ(format->Invoke({12'345, ResourceType::Coins, true, ResourceFormatType::Default}).formattedAmount, "12,345");
}

// One text of the remote LocX table and one field each of a live-ops campaign and event, changed
// in the remote answer, are what the running game reads.
TEST_F(StartUp, AChangedLocXTextAndLiveOpsFieldsOfTheRemoteAnswerReachTheRunningGame) {
    const fs::path remote = folder.Path() / "remoteconfig";
    fs::create_directories(remote);
    // Starts from the shipped document and edits three values, so everything else the app loads
    // stays valid. If one of the keys were missing, the edit would do nothing and the matching
    // check below would fail.
    auto document = platform::Json::Parse(platform::File::ReadAllText(support::RepoContentFolder() / "remoteconfig" / "default.json"));
    for (auto& entry : document["entries"]) {
        const std::string key = entry["key"].get<std::string>();
        if (key == "LocX Keys") {
            for (auto& row : entry["value"])
                if (row["String ID"] == "CHAPTER.1.TITLE") row["English"] = "Edited forest";
        } else if (key == "Spring Campaign") {
            entry["value"]["EndTime"] = "2027-06-30 12:00";
        } else if (key == "spring_offer_popup") {
            entry["value"]["PopupPlacements"][0]["Cooldown"] = 60;
        }
    }
    // The provider reads this folder in place of the shipped one, so the file must be complete
    // before the app is built.
    platform::File::WriteAllText(remote / "default.json", platform::Json::Write(document));
    StoreProfile(Profile(3, 120));
    HeadlessApp::Options options;
    options.remoteConfig = remote;
    HeadlessApp app(data, cache, options);
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    auto sellX = app.GameContainer()->Resolve<ISellXSystem>();
    // Returns null while the campaign is not there yet, so the same lambda serves for polling and
    // for the checks afterwards.
    const auto campaign = [&]() -> std::shared_ptr<SellXCampaign> {
        const auto found = sellX->Campaigns().find("Spring Campaign");
        return found == sellX->Campaigns().end() ? nullptr : found->second;
    };
    // Campaigns can appear some frames after the hub state is entered, so the test waits for this
    // one instead of expecting it at once.
    ASSERT_TRUE(app.RunUntil([&] { return campaign() != nullptr; }));

    auto localize = app.app->container()->Resolve<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>();
    EXPECT_EQ(localize->Invoke(LocalizedStringRequest("CHAPTER.1.TITLE")).localizedText, "Edited forest");
    // The edited text "2027-06-30 12:00" has to arrive as a parsed date, not merely as a changed
    // string.
    EXPECT_EQ(campaign()->Data().EndTime, platform::DateTime(2027, 6, 30, 12, 0, 0));
    const auto event = campaign()->GetEvent("spring_offer_popup");
    ASSERT_TRUE(event);
    // Asserted before the index below, which would be out of range on an empty list.
    ASSERT_EQ(event->Data().PopupPlacements.size(), 1u);
    EXPECT_EQ(event->Data().PopupPlacements[0].Cooldown, 60.0f);
}

TEST_F(StartUp, AStoredLevelResumesOnlyWhenItsAppVersionIsTheRunningOne) {
    struct Case {
        std::string storedVersion;
        // After a discarded level the start-up goes on to the conflict check.
        std::string landing;
        bool levelKept;
    };
    // The two passes differ only in the stored version: "1.0.0" equals the running app's and
    // resumes, while "0.9.0" does not and the level file is removed.
    for (const Case& c : {Case{AppVersionText, "GameStateQuorvex", true}, Case{"0.9.0", "GameStateChooseFileSave", false}}) {
        SCOPED_TRACE(c.storedVersion);
        StoreProfile(Profile(1, 0));
        StoreLevel(c.storedVersion, 5);
        // The conflicting save is present in both passes. That the first one still lands in the
        // level shows that resuming takes precedence over the save choice.
        StoreDownloadedSave(Profile(9, 999));
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game " + c.landing));
        EXPECT_EQ(app.GameStates(), (std::vector<std::string>{"GameStateMetaOrResume", c.landing}));
        // File changes may still be waiting in the writer, so they have to land before the level
        // file's presence is judged.
        platform::FileWriter::Shared().Flush();
        EXPECT_EQ(fs::exists(data / LevelStateStorage::FILE_NAME), c.levelKept);
        // Cleans up for the next pass. In the second case the level is already gone, and
        // fs::remove then simply returns false.
        fs::remove(data / LevelStateStorage::FILE_NAME);
        fs::remove(data / "_playerServerDownloaded.psv");
    }
}

TEST_F(StartUp, ACorruptLevelFileIsReportedKeptAndTheStartUpGoesOn) {
    // A zero-filled file is no level at chapter 1-1, wave 0.
    const std::string zeroed(LevelStateSerializer::Serialize(LevelState(std::make_shared<PlayerRelatedData>(),
                                                                        std::make_shared<LevelRelatedData>(),
                                                                        std::make_shared<PowerupRelatedData>()))
                                 .size(),
                             '\0');
    // The text fails as a format. The zeroed image has the length of a genuine serialized level,
    // so a check of the size alone would accept it.
    for (const std::string& image : {std::string("not a level"), zeroed}) {
        SCOPED_TRACE(image.size());
        StoreProfile(Profile(2, 0));
        platform::File::WriteAllText(data / LevelStateStorage::FILE_NAME, image);
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
        // Entering the level state even briefly would leave a line in the journal, so this also
        // rules out a level that opens and closes again.
        EXPECT_FALSE(app.Saw("game GameStateQuorvex"));
        // The file is left in place, unlike a level with an outdated version, which the start-up
        // deletes.
        EXPECT_TRUE(fs::exists(data / LevelStateStorage::FILE_NAME));
        bool reported = false;
        // Compares only the beginning of the event name, so further text after it does not matter.
        for (const auto& record : app.AnalyticsRecords()) reported |= record.rfind("event loading chapter state error", 0) == 0;
        EXPECT_TRUE(reported);
    }
}

// A profile cut short is moved aside and a new one starts: the level it left is not handed to the
// new player, and the cloud copy downloaded earlier is offered instead.
TEST_F(StartUp, ALevelWhoseProfileIsGoneIsDroppedAndTheDownloadedSaveIsOffered) {
    const auto whole = PlayerStateSerializer::Serialize(Profile(3, 120));
    platform::FileWriter::Shared().Flush();
    // Keeps the first third of a valid profile: it starts like a genuine save and then breaks off.
    platform::File::WriteAllBytes(data / PlayerStateStorage::FILE_NAME,
                                  std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 3)));
    // The version is the running one, so this level would normally resume. Only the lost profile
    // can be the reason for dropping it.
    StoreLevel(AppVersionText, 5);
    StoreDownloadedSave(Profile(9, 999));
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateChooseFileSave"));
    EXPECT_EQ(app.GameStates(), (std::vector<std::string>{"GameStateMetaOrResume", "GameStateChooseFileSave"}));
    // The damaged bytes survive under another name and are not overwritten by the new profile.
    EXPECT_TRUE(fs::exists(data / "_player.unreadable.psv"));
    platform::FileWriter::Shared().Flush();
    EXPECT_FALSE(fs::exists(data / LevelStateStorage::FILE_NAME));
}

// The level resumes first, but the save check still runs: the other device's cloud save stays as
// it is through the level's uploads, and waits for the player's choice.
TEST_F(StartUp, AStartThatResumesALevelStillChecksTheCloudSaveBeforeAnyUpload) {
    PlayerState linked = Profile(3, 120);
    // The same id appears three times: in the profile's link, in the signed-in player and in the
    // cloud object's key. All three must agree for the save to be found.
    linked.googleId = "g-1";
    StoreProfile(linked);
    StoreLevel(AppVersionText, 1);
    PlayerState elsewhere = Profile(9, 999);
    elsewhere.userId = "player-on-another-device";
    const auto cloudBytes = PlayerStateSerializer::Serialize(elsewhere);
    // Puts the save straight into the folder that acts as the cloud, before the app starts, as if
    // another device had uploaded it.
    platform::ObjectStore(data / "cloud").Put("FileSavesV2/g-1", cloudBytes, {});
    HeadlessApp::Options signedIn;
    signedIn.signedInAs = "g-1";
    HeadlessApp app(data, cache, signedIn);
    ASSERT_TRUE(app.RunUntilSeen("game GameStateQuorvex"));
    auto profile = app.GameContainer()->Resolve<PlayerStateSystem>();
    // Changes the profile so that there is something new to upload; an unchanged one could leave
    // the cloud alone for the wrong reason.
    profile->SetPlayerName("ChangedInTheLevel");
    // 3 * 60 * 60 is 10,800 frames, three minutes at sixty frames a second, which leaves room for
    // repeated upload attempts.
    app.Frames(3 * 60 * 60);
    // Opens the store anew and compares the raw bytes, so even an upload with equal contents but
    // another encoding would be noticed.
    EXPECT_EQ(platform::ObjectStore(data / "cloud").Get("FileSavesV2/g-1")->bytes, cloudBytes);
    EXPECT_EQ(PlayerStateSerializer::Deserialize(platform::File::ReadAllBytes(data / "_playerServerDownloaded.psv")).userId,
              "player-on-another-device");
    // Uploading stays blocked as long as the choice between the two saves is open.
    EXPECT_FALSE(app.GameContainer()->Resolve<ISocialLoginSystem>()->MayUploadProfile());
}

TEST_F(StartUp, AConflictingCloudSaveOffersTheChoiceAndEachChoiceRestarts) {
    struct Case {
        const char* button;
        int64_t coinsAfter;
    };
    // The second button takes the cloud save with its 999 coins, the first keeps the local one
    // with 120.
    for (const Case& c : {Case{"FileSaveButton2", 999}, Case{"FileSaveButton1", 120}}) {
        SCOPED_TRACE(c.button);
        StoreProfile(Profile(3, 120));
        StoreDownloadedSave(Profile(9, 999));
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game GameStateChooseFileSave"));
        EXPECT_EQ(app.ScreenShown(),
                  "ChooseFileSaveScreen: local level 4 coins 120 gems 0 chapter 2 | cloud level 4 coins 999 gems 0 chapter 2");
        // The splash is still up when the state is entered and goes away with the next frame.
        app.Frames(1);
        EXPECT_FALSE(app.Loading()->HasSplash());
        ASSERT_TRUE(app.Press(c.button));
        // The press only requests the restart, which is journalled on a later frame. Clearing here
        // therefore loses nothing and leaves exactly the second start for the comparison.
        app.journal.clear();
        ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
        EXPECT_EQ(app.journal, (std::vector<std::string>{"app Restarting", "app Loading", "app Playing",
                                                         "game GameStateMetaOrResume", "game GameStateMetagame"}));
        EXPECT_EQ(app.GameContainer()->Resolve<PlayerStateSystem>()->State().coins, c.coinsAfter);
        // Both answers record that a choice was made, including the one that keeps the local save.
        EXPECT_TRUE(app.GameContainer()->Resolve<PlayerStateSystem>()->State().hasPlayerChosenFileToSave);
        // The next pass stores its own copy, so nothing from this pass may be left over.
        fs::remove(data / "_playerServerDownloaded.psv");
    }
}

// The choice is recorded only once made: a start ended on the screen, however long it stood
// there, offers it again.
TEST_F(StartUp, AStartEndedOnTheSaveChoiceOffersItAgain) {
    StoreProfile(Profile(3, 120));
    StoreDownloadedSave(Profile(9, 999));
    {
        // The block closes the app while the choice is still on screen, as a player quitting there
        // would.
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game GameStateChooseFileSave"));
        app.Frames(2 * 60 * 60);
        // Checks the live state here and the saved file after the app has closed, because the flag
        // could also be written during shutdown.
        EXPECT_FALSE(app.GameContainer()->Resolve<PlayerStateSystem>()->State().hasPlayerChosenFileToSave);
    }
    EXPECT_FALSE(StoredProfile().hasPlayerChosenFileToSave);
    HeadlessApp again(data, cache, {});
    EXPECT_TRUE(again.RunUntilSeen("game GameStateChooseFileSave"));
}

// A download that does not decode, or one past the profile's 8 MiB bound (a save with more after
// it would decode), is damaged: no conflict.
TEST_F(StartUp, ADownloadedSaveThatDoesNotDecodeIsNoConflict) {
    PlayerState elsewhere = Profile(9, 999);
    // With a foreign id the oversized save would be a genuine conflict if it were accepted, so
    // only its size can keep the choice away.
    elsewhere.userId = "player-on-another-device";
    std::vector<uint8_t> oversized = PlayerStateSerializer::Serialize(elsewhere);
    // Growing the vector appends zero bytes and leaves the complete save at the front, one byte
    // past the permitted size in total.
    oversized.resize(PlayerStateStorage::MAX_FILE_BYTES + 1);
    for (const auto& bytes : {std::vector<uint8_t>{'g', 'a', 'r', 'b', 'a', 'g', 'e'}, oversized}) {
        SCOPED_TRACE(bytes.size());
        StoreProfile(Profile(3, 120));
        platform::File::WriteAllBytes(data / "_playerServerDownloaded.psv", bytes);
        HeadlessApp app(data, cache, {});
        ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
        EXPECT_FALSE(app.Saw("game GameStateChooseFileSave"));
    }
}

// What the new profile uploaded once its account linked comes back from the cloud as itself.
TEST_F(StartUp, ADownloadedSaveThatIsThisProfileIsNoConflict) {
    StoreProfile(Profile(3, 120));
    // Written directly because StoreDownloadedSave() would replace the id; here it has to stay the
    // same as the local profile's.
    platform::File::WriteAllBytes(data / "_playerServerDownloaded.psv", PlayerStateSerializer::Serialize(Profile(3, 120)));
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    EXPECT_FALSE(app.Saw("game GameStateChooseFileSave"));
    // A download that matches the local profile is used up, so it is not compared again at the
    // next start.
    EXPECT_FALSE(fs::exists(data / "_playerServerDownloaded.psv"));
}

TEST_F(StartUp, AFatalErrorDuringLoadingShowsTheDialogAndRestartsIntoAFreshGameScope) {
    HeadlessApp::Options failing;
    // The exception is logged, not thrown: logging it is what takes the app into its error state.
    failing.duringLoading = [] { GameLogger::LogException(platform::InvalidOperationException("the data would not load")); };
    failing.expectErrorState = true;
    HeadlessApp app(data, cache, failing);
    ASSERT_TRUE(app.RunUntilSeen("app Error"));
    auto dialogs = app.app->container()->Resolve<GenericMessageScreenService>();
    // The dialog is built in the frames after the error state is entered, so its controller is
    // read only afterwards.
    app.Frames(5);
    auto* dialog = dialogs->controller();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // The app waits for the player's answer and does not restart on its own.
    EXPECT_FALSE(app.Saw("app Restarting"));

    auto* buttons = dialog->_buttonsContainer.Get();
    platform::GameObject* restart = nullptr;
    for (int i = 0; i < buttons->childCount(); ++i) {
        auto* child = buttons->GetChild(i)->gameObject();
        // The container can also hold inactive buttons, so the name alone is not enough; the last
        // active match is taken.
        if (child->name == GenericMessageScreen::AnswerButtonName && child->activeSelf()) restart = child;
    }
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(platform::EventSystem::Click(restart));
    // The hook does not run a second time, so the restart loads normally. With no stored profile
    // it lands in the tutorial level.
    ASSERT_TRUE(app.RunUntilSeen("game GameStateQuorvex"));
    // One entry from the failed start and one from the restart; a third would mean that the app
    // had restarted twice.
    EXPECT_EQ(std::count(app.journal.begin(), app.journal.end(), "app Loading"), 2);
    EXPECT_TRUE(app.Saw("app Restarting"));
    EXPECT_TRUE(app.quitCodes.empty());
    EXPECT_NE(app.GameContainer(), nullptr);
}

TEST_F(StartUp, AFatalErrorDuringInitialQuitsWithMinusOne) {
    HeadlessApp::Options failing;
    // Fails one state earlier than the previous test, before Loading, where the dialog's answer
    // quits the app instead of restarting it.
    failing.duringInitial = [] { GameLogger::LogException(platform::InvalidOperationException("no device")); };
    failing.expectErrorState = true;
    HeadlessApp app(data, cache, failing);
    ASSERT_TRUE(app.RunUntilSeen("app Error"));
    auto dialogs = app.app->container()->Resolve<GenericMessageScreenService>();
    app.Frames(5);
    ASSERT_NE(dialogs->controller(), nullptr);
    auto* buttons = dialogs->controller()->_buttonsContainer.Get();
    for (int i = 0; i < buttons->childCount(); ++i) {
        auto* child = buttons->GetChild(i)->gameObject();
        if (child->name == GenericMessageScreen::AnswerButtonName && child->activeSelf()) platform::EventSystem::Click(child);
    }
    app.Frames(10);
    // Both quit paths write to this list, so the comparison also proves that the app quit just
    // once.
    EXPECT_EQ(app.quitCodes, std::vector<int>{-1});
    // The failed start never went on to load, neither before the dialog nor after its answer.
    EXPECT_FALSE(app.Saw("app Loading"));
}

TEST_F(StartUp, TheDeveloperOptionsActOnTheLiveGameScope) {
    // Some builds carry no panel, and there the test is reported as skipped instead of failed.
    if (!platform::DeveloperPanel::available) GTEST_SKIP() << "no developer panel in this build";
    StoreProfile(Profile(3, 1200));
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    auto& panel = *platform::DeveloperPanel::Instance();
    // A path by itself reads the value; with "=500" appended the same option sets it and returns
    // the new one.
    EXPECT_EQ(panel.Invoke("Player Resources/Coins"), "1200");
    EXPECT_EQ(panel.Invoke("Player Resources/Coins=500"), "500");
    EXPECT_EQ(app.GameContainer()->Resolve<PlayerStateSystem>()->State().coins, 500);

    // A player with no chapter played and the tutorial skipped lands in the hub, with a handgun:
    // the tutorial matches count as done, so the hub takes the tutorial weapon away.
    // The edit above is saved at the end of the frame; the new profile goes on disk after it.
    app.Frames(2);
    StoreProfile(Profile(0, 0));
    // Starts the navigation again with the profile stored just now. It has no attempts, so the way
    // leads to the tutorial level and not to the hub.
    panel.Invoke("Navigation/GoToMeta");
    app.journal.clear();
    ASSERT_TRUE(app.RunUntilSeen("game GameStateQuorvex"));
    panel.Invoke("Tutorial/SkipTutorial");
    // The first hub entry must not satisfy the next wait, so the journal is emptied once more.
    app.journal.clear();
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    const PlayerState state = app.GameContainer()->Resolve<PlayerStateSystem>()->State();
    EXPECT_FALSE(state.isTutorialFeatureEnabled);
    ASSERT_EQ(state.gearData.size(), 1u);
    EXPECT_EQ(state.gearData[0].gearAssetId, "handgun");
    EXPECT_EQ(state.gearData[0].gearLevel, 1);
}

// The cutscene the hub asks for comes from the game scope's screen system and the shipped
// content: three taps end its four segments and the profile then has it seen.
TEST_F(StartUp, TheGameScopePlaysTheShippedIntroCutsceneOnTheOverlayAndMarksItSeen) {
    // Pushed over the no-connection state, which stays up.
    HeadlessApp app(data, cache, Offline());
    ASSERT_TRUE(app.RunUntilSeen("game GameStateNoInternet"));
    auto game = app.GameContainer();
    EXPECT_NE(game->Resolve<GameStateDeathComic>(), nullptr);
    // Two requests give two different objects: this state is created anew each time and not
    // shared.
    EXPECT_NE(game->Resolve<GameStateWinComic>(), game->Resolve<GameStateWinComic>());
    EXPECT_NE(game->Resolve<GameStateWinComic4>(), nullptr);
    auto player = game->Resolve<PlayerStateSystem>();
    // Confirms the starting point, since the flag checked at the end would prove nothing if it
    // were already set.
    ASSERT_FALSE(player->GetIntroCutsceneStatus());

    // The task stays open while the cutscene is on screen, so its completion marks the end of the
    // state.
    auto push = game->Resolve<IGameManager>()->EnqueuePushState<GameStateIntroCutscene, GameStateIntroCutscene::Context>({});
    app.Frames(2);
    auto* cutscene = static_cast<IntroCutsceneScreen*>(game->Resolve<IScreenSystem>()->GetScreen<IntroCutsceneScreen>());
    ASSERT_NE(cutscene, nullptr);
    EXPECT_EQ(cutscene->GetSegmentsCount(), 4);
    EXPECT_EQ(cutscene->transform()->parent(), game->Resolve<IUIRootService>()->GetOverlayRootTransform());
    // Lets the opening play long enough for the taps to be accepted.
    app.Frames(200);
    for (int tap = 0; tap < 3; ++tap) {
        // Checked before each tap, so the cutscene must not end with fewer than three.
        EXPECT_FALSE(push.IsCompleted()) << tap;
        platform::Input::Script().Tap({1, 1});
        app.Frames(3);
    }
    app.Frames(2);
    EXPECT_EQ(push.Status(), platform::TaskStatus::Succeeded);
    EXPECT_TRUE(player->GetIntroCutsceneStatus());
    // Once the state has ended, the screen system no longer knows the screen, so it was removed
    // and not just hidden.
    EXPECT_EQ(game->Resolve<IScreenSystem>()->GetScreen<IntroCutsceneScreen>(), nullptr);
}

// The root scope times the start-up into the hub with the main thread's frame numbers, and its
// screen system, which knows no template, refuses a screen instead of making an empty one.
TEST_F(StartUp, TheStartUpIntoTheHubIsTimedWithFrameNumbersFromTheRootScope) {
    StoreProfile(Profile(3, 120));
    GameLoggerCapture lines;
    HeadlessApp app(data, cache, {});
    ASSERT_TRUE(app.RunUntilSeen("game GameStateMetagame"));
    // The timing line may be written some frames after the hub state is entered, so it is awaited
    // separately.
    ASSERT_TRUE(app.RunUntil([&] { return lines.Contains("Time service: Transition APP->META"); }));
    std::vector<std::string> transitions;
    for (const auto& message : lines.Messages(LogLevel::Information))
        if (message.rfind("Time service: Transition APP->", 0) == 0) transitions.push_back(message);
    // One start yields one timing; a second line would mean that the same transition had been
    // measured twice.
    ASSERT_EQ(transitions.size(), 1u);
    int first = -1, last = -1;
    // Reads the frame pair from the end of the line: "  [#12->345]" gives first = 12 and last =
    // 345. The result 2 says that both numbers were found.
    ASSERT_EQ(std::sscanf(transitions[0].c_str() + transitions[0].find("  [#"), "  [#%d->%d]", &first, &last), 2) << transitions[0];
    EXPECT_GE(first, 0);
    // Strictly greater, because a start-up into the hub spans more than one frame; equal numbers
    // would point to a frame counter that does not advance.
    EXPECT_GT(last, first);

    auto screens = app.app->container()->Resolve<IScreenSystem>();
    EXPECT_NE(std::dynamic_pointer_cast<RootScreenSystem>(screens), nullptr);
    EXPECT_THROW(screens->CreateScreen<NoInternetScreen>(), platform::KeyNotFoundException);
}

}  // namespace quorvex::tests::StartUpTest
