/*
 * Runs the settings popup inside a real GameManager over the shipped settings screen and checks
 * what it passes on to fakes. SettingsWorld wires the parts together and starts an idle root
 * state; Open then pushes the settings state on top and steps until the screen stands. Input
 * arrives by pressing the screen's buttons or by publishing on the brokers that the screen and the
 * state share. Results are read from the recorded requests, the screen's fields and the popup's
 * task. Sign-in is held open until a test answers it, which lets tests act while it is pending.
 */
#include "Hub/Settings/GameStateSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/di/Container.h"
#include "platform/io/File.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameManager.h"
#include "Hub/Settings/SettingsScreen.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeAudioSystem.h"
#include "support/FakeDataSource.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeHandlers.h"
#include "support/FakeScreenSystem.h"
#include "support/FakeSocialLoginSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::GameStateSettingsTest {

template <typename Req, typename Resp>
using FakeHandler = fakes::Handler<Req, Resp>;
template <typename Req, typename Resp>
std::shared_ptr<FakeHandler<Req, Resp>> MakeHandler() {
    return std::make_shared<FakeHandler<Req, Resp>>();
}

using SettingsRootState = support::IdleRootState;

// Builds both the local and the remote profile. The user id is the same for both, so the four
// numbers are what tells them apart.
PlayerState Profile(int32_t level, int64_t coins, int64_t gems, int32_t chapter) {
    PlayerState state;
    state.userId = "player-7";
    state.playerLevel = level;
    state.coins = coins;
    state.gems = gems;
    state.currentLiveChapter = chapter;
    return state;
}

std::shared_ptr<fakes::SocialLoginSystem> HeldSocialLogin() {
    auto social = std::make_shared<fakes::SocialLoginSystem>();
    // Held leaves the sign-in task pending until a test sets the result of pendingLogIn.
    social->logInAnswer = fakes::SocialLoginSystem::LogInAnswer::Held;
    return social;
}

// A plain struct and not a gtest fixture, so that a table test can build a new world for each row.
// Members initialise in declaration order: folder must stay above download, whose path is made
// from it.
struct SettingsWorld {
    TempFolder folder;
    // The download is read on a worker: each frame waits for it, so a slow machine takes the same frames.
    platform::Runtime runtime{[] {
        // The options are filled in by a lambda called on the spot, because the runtime takes them
        // at construction.
        platform::RuntimeOptions options;
        options.lockstepWorkers = true;
        return options;
    }()};
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::Broker<ToggleSwitchedMessage>> toggles = std::make_shared<platform::Broker<ToggleSwitchedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>();
    std::shared_ptr<fakes::AudioSystem> audio = std::make_shared<fakes::AudioSystem>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    // the games-service link as the settings see it: the sign-in answer is held until the test gives it
    std::shared_ptr<fakes::SocialLoginSystem> social = HeldSocialLogin();
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> global = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    std::shared_ptr<FakeHandler<PlaySoundRequest, PlaySoundResponse>> sounds = MakeHandler<PlaySoundRequest, PlaySoundResponse>();
    std::shared_ptr<FakeHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>> getSettings =
        MakeHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>();
    std::shared_ptr<FakeHandler<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse>> setSettings =
        MakeHandler<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse>();
    std::shared_ptr<FakeHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>> playerId =
        MakeHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>();
    std::shared_ptr<FakeHandler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>> saveLanguage =
        MakeHandler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>();
    std::shared_ptr<FakeHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>> getState =
        MakeHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>();
    std::shared_ptr<FakeHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>> activeLanguage =
        MakeHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>();
    std::shared_ptr<FakeHandler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>> setLanguage =
        MakeHandler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>();
    // Requests of localisation and profile in the order they came.
    std::vector<std::string> journal;
    // Contexts the settings state handed over for the save choice. They are just recorded here, so
    // no second popup opens.
    std::vector<GameStateChooseFileSaveContext> pushedChoices;
    // Not the default name: the state reads the download where it is told.
    std::filesystem::path download = folder / "settings_download.psv";
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;

    SettingsWorld() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // Called when the state asks for its screen. The screen gets the same brokers as the
        // state, so a press on a real button reaches the state through them.
        screens->make = [this](const ScreenClass&) -> MenuScreen* {
            auto* screen = fakes::ScreenSystem::Shipped<SettingsScreen>("Game/Screens/SettingsScreen");
            // A screen that failed to load is passed on as null instead of being injected.
            if (screen) screen->Inject(clicks, toggles, sounds, nullptr, nullptr, nullptr, nullptr);
            return screen;
        };
        global->record.isHapticFunctionEnabled = true;
        global->record.isCameraShakeFunctionEnabled = true;
        // The fourth flag feeds the sound effects toggle and is the one that starts off; the other
        // three start on.
        getSettings->response = {true, true, true, false};
        playerId->response.userId = "player-7";
        // The local side of a save choice: level 12, 3400 coins, 55 gems, chapter 4.
        getState->response.playerState = Profile(12, 3400, 55, 4);
        activeLanguage->response.activeLanguage = 10;
        setLanguage->answer = [this](const LocalizationSetActiveLanguageRequest& r) {
            journal.push_back("localisation " + std::to_string(r.activeLanguage));
            return LocalizationSetActiveLanguageResponse{};
        };
        saveLanguage->answer = [this](const PlayerStateSaveLanguageRequest& r) {
            journal.push_back("profile " + std::to_string(r.activeLanguage));
            return PlayerStateSaveLanguageResponse{};
        };
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<SettingsRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<SettingsRootState>();
                   })
                .AsSelf();
            // Transient means that each push resolves a new state. The dependencies are copied at
            // that moment, so replacing a member of the world after Open does not reach the open
            // popup, while changing the object it points to does.
            builder.Register<GameStateSettings>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       GameStateSettings::Dependencies d;
                       d.clicks = clicks;
                       d.toggles = toggles;
                       d.screenSystem = screens;
                       d.audioSystem = audio;
                       d.playSound = sounds;
                       d.getSettings = getSettings;
                       d.setSettings = setSettings;
                       d.getPlayerId = playerId;
                       d.saveLanguage = saveLanguage;
                       d.getState = getState;
                       d.getActiveLanguage = activeLanguage;
                       d.setActiveLanguage = setLanguage;
                       d.globalData = global;
                       d.analytics = analytics;
                       d.socialLogin = social;
                       d.appVersion = "2.4.1";
                       d.downloadedSaveFile = download;
                       // Returns a finished task, so the settings state carries on at once as if
                       // the choice had been closed.
                       d.pushChooseFileSave = [this](GameStateChooseFileSaveContext context, platform::CancellationToken) {
                           pushedChoices.push_back(context);
                           return platform::Task<>::Completed();
                       };
                       return std::make_shared<GameStateSettings>(std::move(d));
                   })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        // The root state must be running before Open, since the settings are pushed on top of it.
        // The frame that follows lets it start.
        root = manager->StartWithState<SettingsRootState, int>(0, {});
        Frames(1);
    }
    ~SettingsWorld() {
        // The manager is disposed while the fakes and the runtime still exist, as its states refer
        // to them.
        manager->Dispose();
        // Checked on leaving every test: whatever social flows were recorded must be manual Google
        // sign-ins. Tests without a flow pass through the empty loop.
        for (const auto& [type, method] : social->flows) {
            EXPECT_EQ(type, SocialLoginType::Google);
            EXPECT_EQ(method, SocialLoginMethod::MANUAL_LOGIN);
        }
    }

    void Open() {
        popup = manager->EnqueuePushState<GameStateSettings>(GameStateSettings::Context{});
        // Thirty frames of 1/60 are half a second of runtime time, given for the push and the
        // opening of the screen.
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Dereferences the live screen without a check, so it may be called only while the popup's
    // screen exists.
    SettingsScreen& Screen() { return *screens->Live<SettingsScreen>(); }
    // Presses the shipped screen's button, which publishes the click as a player's tap does.
    void Press(const std::string& name) {
        bool found = false;
        // Looks the button up by object name and presses whichever match, so the test fails if a
        // shipped button is renamed.
        for (auto* button : Screen().FindAllInChildren<platform::Button>(true)) {
            if (button->gameObject()->name != name) continue;
            button->Press();
            found = true;
        }
        // A fatal assert in a helper returns from the helper alone; the calling test goes on after
        // it.
        ASSERT_TRUE(found) << "no button " << name;
        Frames(2);
    }
    // Sends a click straight to the broker, past the screen. This allows pairs of screen and
    // button that no press would produce.
    void Publish(const std::string& screen, const std::string& button) {
        clicks->Publish(ButtonClickedMessage{screen, button});
        Frames(2);
    }
    // Sends the message without touching the toggle on the screen, so states that a toggle cannot
    // have, such as 2 or -1, can be tried.
    void Switch(const std::string& toggle, int32_t state) {
        toggles->Publish(ToggleSwitchedMessage{"SettingsScreen", toggle, state});
        Frames(2);
    }
};

bool Shown(const platform::ObjectRef<platform::GameObject>& object) { return object->activeSelf(); }

TEST(GameStateSettings, FillsTheShippedScreenFromTheStoredSettingsAndEndsOnClose) {
    SettingsWorld world;
    // Set before Open, because the state chooses between the signed-in and signed-out texts while
    // it opens.
    world.social->linked = true;
    world.Open();
    SettingsScreen& screen = world.Screen();
    EXPECT_TRUE(screen._musicToggle->isOn());
    EXPECT_FALSE(screen._fxToggle->isOn());
    EXPECT_TRUE(screen._hapticsToggle->isOn());
    EXPECT_TRUE(screen._shakeToggle->isOn());
    EXPECT_EQ(screen._playerIdText->text(), "player-7");
    EXPECT_EQ(screen._gameVersionText->text(), "2.4.1");
    EXPECT_TRUE(Shown(screen._loggedInText));
    EXPECT_FALSE(Shown(screen._loggedOutText));
    EXPECT_TRUE(Shown(screen._hapticsParent));
    EXPECT_TRUE(Shown(screen._shakeParent));
    // With both features enabled in the global data, opening only reads the settings and stores
    // nothing back.
    EXPECT_TRUE(world.setSettings->requests.empty());
    ASSERT_FALSE(world.sounds->requests.empty());
    EXPECT_EQ(world.sounds->requests.front().id, "ui_popup_open");

    world.Press("CloseButton");
    // The task ends after the screen has closed, so half a second is stepped before completion and
    // disposal are checked.
    world.Frames(30);
    EXPECT_TRUE(world.popup.IsCompleted());
    EXPECT_EQ(world.screens->disposed, 1);
    EXPECT_EQ(world.sounds->requests.back().id, "ui_popup_close");
}

TEST(GameStateSettings, TheBackKeyClosesLikeTheCloseButtonOnlyAsTheGlobalScreen) {
    struct Case {
        const char* screen;
        const char* button;
        bool closes;
    };
    // CloseButton closes whatever screen name comes with it, whereas BackButton needs the name
    // GLOBAL. Any other button leaves the popup open, even under GLOBAL.
    const Case cases[] = {
        {"GLOBAL", "BackButton", true},
        {"SettingsScreen", "CloseButton", true},
        {"SomeOtherScreen", "CloseButton", true},
        {"SettingsScreen", "BackButton", false},
        {"GLOBAL", "Elsewhere", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "/" + c.button);
        // Closing ends the popup, so each row needs its own world.
        SettingsWorld world;
        world.Open();
        world.Publish(c.screen, c.button);
        world.Frames(30);
        EXPECT_EQ(world.popup.IsCompleted(), c.closes);
        EXPECT_EQ(world.screens->disposed, c.closes ? 1 : 0);
    }
}

TEST(GameStateSettings, TheLanguageStepsRoundTheEightAndGoesToLocalisationThenToTheProfile) {
    struct Case {
        const char* name;
        int32_t activeCode;
        const char* button;
        int32_t sentCode;
    };
    // The codes are not consecutive, so a step moves along a list and not by adding one. Codes 10
    // and 20 are its two ends: left from 10 wraps to 20 and right from 20 wraps to 10. Code 16 is
    // not in the list and counts as 10, so right from it gives 14.
    const Case cases[] = {
        {"left from English is Indonesian", 10, "LeftLanguageButton", 20},
        {"right from Indonesian is English", 20, "RightLanguageButton", 10},
        {"right from German is Italian", 15, "RightLanguageButton", 21},
        {"a code outside the eight starts at English", 16, "RightLanguageButton", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWorld world;
        // Changed before Open, so that the state starts from this language.
        world.activeLanguage->response.activeLanguage = c.activeCode;
        world.Open();
        world.Press(c.button);
        const std::string code = std::to_string(c.sentCode);
        // Comparing the whole journal proves three things: one request went to each service, both
        // carried the same code, and localisation came first.
        EXPECT_EQ(world.journal, (std::vector<std::string>{"localisation " + code, "profile " + code}));
    }
}

TEST(GameStateSettings, AFeatureOffInTheGlobalDataHidesItsRowAndStoresItOffKeepingTheOther) {
    struct Case {
        const char* name;
        bool haptics;
        bool shake;
        // The pairs are haptics then shake, in the order they were stored.
        std::vector<std::pair<bool, bool>> stored;
    };
    // With both off, haptics go first and keep shake on, giving {false, true}; then shake goes
    // off, giving {false, false}. The get fake still answers that haptics are on, so the second
    // pair cannot come from reading the settings again.
    const Case cases[] = {
        {"haptics off", false, true, {{false, true}}},
        {"camera shake off", true, false, {{true, false}}},
        {"both off", false, false, {{false, true}, {false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWorld world;
        world.global->record.isHapticFunctionEnabled = c.haptics;
        world.global->record.isCameraShakeFunctionEnabled = c.shake;
        world.Open();
        EXPECT_EQ(Shown(world.Screen()._hapticsParent), c.haptics);
        EXPECT_EQ(Shown(world.Screen()._shakeParent), c.shake);
        std::vector<std::pair<bool, bool>> stored;
        for (const auto& request : world.setSettings->requests) stored.emplace_back(request.enableHaptics, request.enableShake);
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(GameStateSettings, SwitchesActOnlyOnStatesZeroAndOne) {
    SettingsWorld world;
    world.Open();
    // Numbers other than 0 and 1 must be dropped before they reach the audio system, the stored
    // settings or the analytics.
    world.Switch("ToggleMusic", 2);
    world.Switch("ToggleHaptics", -1);
    world.Switch("ToggleCameraShake", 7);
    EXPECT_TRUE(world.audio->toggled.empty());
    EXPECT_TRUE(world.setSettings->requests.empty());
    EXPECT_TRUE(world.analytics->events.empty());

    // Replaces the stored answer after opening. Haptics and shake stay on in it, and the requests
    // checked below must carry that for the flag they do not switch.
    world.getSettings->response = {true, true, false, false};
    world.Switch("ToggleMusic", 0);
    world.Switch("ToggleSound", 1);
    world.Switch("ToggleHaptics", 0);
    world.Switch("ToggleCameraShake", 0);
    using Toggled = std::vector<std::pair<AudioChannel, bool>>;
    EXPECT_EQ(world.audio->toggled, (Toggled{{AudioChannel::Music, false}, {AudioChannel::Fx, true}}));
    // Four switches were sent but two events are expected, so not every switch is reported.
    ASSERT_EQ(world.analytics->events.size(), 2u);
    EXPECT_EQ(world.analytics->events[0].first, "audio toggle");
    ASSERT_EQ(world.setSettings->requests.size(), 2u);
    // Each switch keeps the other flag as stored.
    EXPECT_FALSE(world.setSettings->requests[0].enableHaptics);
    EXPECT_TRUE(world.setSettings->requests[0].enableShake);
    // The earlier switch turned haptics off, yet this is true: the fake does not take over what
    // was stored, and the untouched flag is read from its answer.
    EXPECT_TRUE(world.setSettings->requests[1].enableHaptics);
    EXPECT_FALSE(world.setSettings->requests[1].enableShake);
}

TEST(GameStateSettings, ASwitchOfTheShippedScreenReachesTheAudioSystem) {
    SettingsWorld world;
    world.Open();
    // The effects toggle starts off in the stored settings, so turning it on is a real change and
    // is published through the screen.
    world.Screen()._fxToggle->_toggle->SetIsOn(true);
    world.Frames(2);
    EXPECT_EQ(world.audio->toggled, (std::vector<std::pair<AudioChannel, bool>>{{AudioChannel::Fx, true}}));
}

TEST(GameStateSettings, CopyingThePlayerIdFillsTheClipboardAndPlaysTheCopiedText) {
    SettingsWorld world;
    world.Open();
    // Opening the popup plays the same sound id, so the count has to grow to show that the copy
    // played one of its own.
    const size_t soundsBefore = world.sounds->requests.size();
    world.Press("PlayerIdContainer");
    EXPECT_EQ(world.runtime.clipboard, "player-7");
    EXPECT_TRUE(world.Screen()._idCopiedFlyText->gameObject()->activeSelf());
    ASSERT_GT(world.sounds->requests.size(), soundsBefore);
    EXPECT_EQ(world.sounds->requests.back().id, "ui_popup_open");
}

TEST(GameStateSettings, TheGamesServiceButtonWithALinkedIdOnlySaysSo) {
    // Declared before the world, so it catches messages from the opening onwards and is destroyed
    // after the world.
    GameLoggerCapture log;
    SettingsWorld world;
    world.social->linked = true;
    world.Open();
    world.Press("GooglePlayGames");
    // An account that is already linked ends the action early: neither a sign-in nor a check for a
    // conflicting save is started.
    EXPECT_EQ(world.social->logIns, 0);
    EXPECT_EQ(world.social->conflictChecks, 0);
    EXPECT_TRUE(log.Contains("[GameStateSettings] Already connected to Google Play Games"));
    EXPECT_FALSE(world.popup.IsCompleted());
}

TEST(GameStateSettings, AfterConnectingOnlyAValidDownloadPushesTheSaveChoice) {
    struct Case {
        const char* name;
        // Written into the download file when the sign-in links; none leaves no file.
        std::optional<std::vector<uint8_t>> linkedDownload;
        // The answer of the conflict check, which is asked when the download file cannot be used.
        bool downloadCheckFinds;
        int conflictChecks;
        bool pushes;
    };
    // The remote side of the save choice, written in the same format as a real save so that the
    // state can decode it.
    const auto remote = PlayerStateSerializer::Serialize(Profile(30, 9000, 120, 7));
    // An empty file, a missing file and three undecodable bytes all lead to one conflict check,
    // which finds nothing. A valid file needs no check (0) and pushes the choice straight away.
    const Case cases[] = {
        {"an empty download, and the download check finds nothing", std::vector<uint8_t>{}, false, 1, false},
        {"no download file, and the download check finds nothing", std::nullopt, false, 1, false},
        {"a download that does not decode", std::vector<uint8_t>{1, 2, 3}, false, 1, false},
        {"a valid download", remote, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLoggerCapture log;
        SettingsWorld world;
        world.social->onConflictCheck = [&c] { return c.downloadCheckFinds; };
        world.Open();
        world.Press("GooglePlayGames");
        ASSERT_EQ(world.social->logIns, 1);
        // Written after the sign-in has started and before it is answered, so the file is there
        // when the state resumes. An empty vector still creates a file, while nullopt creates
        // none.
        if (c.linkedDownload) platform::File::WriteAllBytes(world.download, *c.linkedDownload);
        // The link is set before the answer, because the state resumes on the answer and then
        // shows whether it is linked.
        world.social->linked = true;
        world.social->pendingLogIn->TrySetResult(true);
        world.Frames(10);
        EXPECT_TRUE(Shown(world.Screen()._loggedInText));
        EXPECT_EQ(world.social->conflictChecks, c.conflictChecks);
        // Must be fatal, since front() below needs an element.
        ASSERT_EQ(world.pushedChoices.size(), c.pushes ? 1u : 0u);
        if (c.pushes) {
            const auto& choice = world.pushedChoices.front();
            // Each pair is local first, remote second: level 12 comes from the world's own profile
            // and 30 from the download.
            EXPECT_EQ(choice.levels, (std::pair<int64_t, int64_t>{12, 30}));
            EXPECT_EQ(choice.coins, (std::pair<int64_t, int64_t>{3400, 9000}));
            EXPECT_EQ(choice.gems, (std::pair<int64_t, int64_t>{55, 120}));
            EXPECT_EQ(choice.chapters, (std::pair<int32_t, int32_t>{4, 7}));
            EXPECT_FALSE(choice.spawnInMain);
            EXPECT_FALSE(choice.shouldRestartOnLocalChoice);
            EXPECT_EQ(choice.fileSaveChosen, 0);
        } else {
            EXPECT_TRUE(log.Contains("[GameStateSettings] No file save conflict detected"));
        }
        EXPECT_FALSE(world.popup.IsCompleted());
    }
}

TEST(GameStateSettings, AConflictWhoseDownloadVanishesIsLoggedAndPushesNothing) {
    GameLoggerCapture log;
    SettingsWorld world;
    // The check reports a cloud save, but no file is left to read it from.
    world.social->onConflictCheck = [] { return true; };
    world.Open();
    world.Press("GooglePlayGames");
    world.social->pendingLogIn->TrySetResult(true);
    world.Frames(10);
    EXPECT_TRUE(world.pushedChoices.empty());
    EXPECT_TRUE(log.Contains("[GameStateSettings] Could not create remote save context"));
    // The popup must still react to its buttons after the failure.
    world.Press("CloseButton");
    world.Frames(30);
    EXPECT_TRUE(world.popup.IsCompleted());
}

TEST(GameStateSettings, DuringTheGamesServiceActionOnlyACloseCounts) {
    struct Case {
        const char* name;
        std::vector<const char*> pressedMeanwhile;
        bool closes;
    };
    // While the sign-in is pending, only the last press is remembered. A close that is followed by
    // a language press is therefore lost, and the popup stays open.
    const Case cases[] = {
        {"a language step is lost", {"LeftLanguageButton"}, false},
        {"a close ends the popup after the action", {"CloseButton"}, true},
        {"the last press wins", {"CloseButton", "RightLanguageButton"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLoggerCapture log;
        SettingsWorld world;
        world.Open();
        world.Press("GooglePlayGames");
        // Press steps two frames, so these clicks arrive one after another while the sign-in still
        // waits for its answer.
        for (const char* button : c.pressedMeanwhile) world.Press(button);
        world.social->pendingLogIn->TrySetResult(false);
        world.Frames(30);
        EXPECT_TRUE(log.Contains("[GameStateSettings] Failed to connect to Google Play Games"));
        // The language presses are dropped, not carried out late once the action is over.
        EXPECT_TRUE(world.journal.empty());
        EXPECT_EQ(world.popup.IsCompleted(), c.closes);
        if (!c.closes) {
            EXPECT_TRUE(Shown(world.Screen()._loggedOutText));
        }
    }
}

TEST(SettingsScreen, SignedOutAgainKeepsTheSignedInIcon) {
    SettingsWorld world;
    world.Open();
    SettingsScreen& screen = world.Screen();
    platform::Sprite* signedOut = screen._googlePlayGamesIcon->sprite.Get();
    // The starting sprite must exist and differ from the connected one, or the final comparison
    // would prove nothing.
    ASSERT_NE(signedOut, nullptr);
    screen.UpdateGooglePlayGamesConnection(true);
    EXPECT_EQ(screen._googlePlayGamesIcon->sprite.Get(), screen._googlePlayGamesConnectedSprite.Get());
    EXPECT_NE(screen._googlePlayGamesConnectedSprite.Get(), signedOut);
    // Going back to signed out swaps the two texts but leaves the icon alone, so the connected
    // sprite remains.
    screen.UpdateGooglePlayGamesConnection(false);
    EXPECT_TRUE(Shown(screen._loggedOutText));
    EXPECT_FALSE(Shown(screen._loggedInText));
    EXPECT_EQ(screen._googlePlayGamesIcon->sprite.Get(), screen._googlePlayGamesConnectedSprite.Get());
}

TEST(SettingsScreen, ASwitchThatIsNotInteractableKeepsItsState) {
    SettingsWorld world;
    world.Open();
    SettingsScreen& screen = world.Screen();
    ASSERT_TRUE(screen._musicToggle->isOn());
    // The lock also holds for calls from code: ToggleMusic(false) is ignored until the toggle is
    // interactable again.
    screen._musicToggle->SetInteractable(false);
    screen.ToggleMusic(false);
    EXPECT_TRUE(screen._musicToggle->isOn());
    screen._musicToggle->SetInteractable(true);
    screen.ToggleMusic(false);
    EXPECT_FALSE(screen._musicToggle->isOn());
    // Set by the state, a switch publishes nothing.
    world.Frames(2);
    EXPECT_TRUE(world.audio->toggled.empty());
}

TEST(SettingsScreen, HidingAtOnceStopsTheCopiedText) {
    SettingsWorld world;
    world.Open();
    SettingsScreen& screen = world.Screen();
    // The number given is used as the horizontal anchored position of the flying text, hence the
    // 140 expected below.
    auto play = screen.PlayCopyIDAnimation(140, {});
    world.Frames(2);
    auto* flyText = screen._idCopiedFlyText.Get();
    EXPECT_EQ(flyText->rectTransform()->anchoredPosition.x, 140);
    ASSERT_TRUE(flyText->gameObject()->activeSelf());
    // The text must really be playing here, so that the checks after HideImmediate show a stop and
    // not an animation that had already ended.
    ASSERT_TRUE(flyText->_animation->isPlaying());
    EXPECT_FALSE(play.IsCompleted());
    screen.HideImmediate();
    // Checked without stepping a frame: the text, its animation and the screen must all be off
    // when the call returns.
    EXPECT_FALSE(flyText->gameObject()->activeSelf());
    EXPECT_FALSE(flyText->_animation->isPlaying());
    EXPECT_FALSE(screen.gameObject()->activeSelf());
    // The waiting task gets two frames to notice that the animation was stopped, and must then end
    // instead of hanging.
    world.Frames(2);
    EXPECT_TRUE(play.IsCompleted());
}

}  // namespace quorvex::tests::GameStateSettingsTest
