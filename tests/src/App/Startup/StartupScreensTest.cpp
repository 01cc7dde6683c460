// The two start-up states over the shipped screen templates: each screen is shown, its buttons
// are tapped as a player taps them, and each tap does what the state promises.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/input/EventSystem.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"

#include "App/Startup/ChooseFileSaveScreen.h"
#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/GameStateNoInternet.h"
#include "App/Startup/NoInternetScreen.h"
#include "Game/Screens/GameScreenSystem.h"
#include "UI/UIRootController.h"
#include "UI/UIRootService.h"
#include "UI/Widgets/LocalizedLabel.h"
#include "support/FakeHandlers.h"
#include "support/FakeSocialLoginSystem.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::StartupScreensTest {

namespace {

// The chosen flag is the one piece of state here. The other getters answer with fixed values and
// OverwriteState drops its argument, so a test can tell whether a state recorded the player's
// choice by reading chosen.
struct ChoiceProfile final : IStartupProfile {
    bool chosen = false;
    bool HasPlayerChosenFileSave() override { return chosen; }
    void SetPlayerChosenFileSave(bool value) override { chosen = value; }
    int32_t GetTotalChapterAttempts() override { return 0; }
    int32_t GetCurrentLiveChapter() override { return 0; }
    std::string GetActiveLanguage() override { return "en"; }
    PlayerState GetState() override { return {}; }
    void OverwriteState(const PlayerState&) override {}
};

// The game scope's screen road over the shipped interface root and screen configuration.
struct StartupScreensFixture : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them. The
    // services below go away while the runtime still exists.
    platform::Runtime runtime;
    // One broker is shared by the screen system, the screens and the states. A click published by
    // hand therefore reaches the same subscribers as a real tap, and the subscriber count shows
    // whether a state has let go.
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> localization =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>> haptics =
        std::make_shared<fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>>();
    std::shared_ptr<fakes::Handler<AppResetRequest, AppResetResponse>> appReset =
        std::make_shared<fakes::Handler<AppResetRequest, AppResetResponse>>();
    std::shared_ptr<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>> loadingScreen =
        std::make_shared<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reportEvent =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> setProperty =
        std::make_shared<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>();
    std::shared_ptr<fakes::SocialLoginSystem> socialLogin = std::make_shared<fakes::SocialLoginSystem>();
    std::shared_ptr<ChoiceProfile> profile = std::make_shared<ChoiceProfile>();
    std::shared_ptr<UIRootService> uiRoot;
    platform::ObjectRef<GameScreenConfiguration> configuration;
    std::shared_ptr<GameScreenSystem> screenSystem;
    // No test cancels this source, so a run ends because of a tap or because there is nothing to
    // show, not because its token fired.
    platform::CancellationTokenSource lifetime;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The answer is the key itself in angle brackets, so GENERIC.RESTART becomes
        // <GENERIC.RESTART>. A label showing that text proves that the key went through
        // localization and that the label does not still hold the text of its template.
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        auto root = platform::BuiltinAssets::Load<platform::GameObject>("UI/UIRoot");
        uiRoot = std::make_shared<UIRootService>(root->GetComponent<UIRootController>());
        configuration = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        // The null arguments stand for collaborators that these screens are tested without. The
        // interface root and the configuration have to be loaded before this line because the
        // constructor takes both.
        screenSystem = std::make_shared<GameScreenSystem>(configuration, clicks, nullptr, nullptr, nullptr, haptics,
                                                          localization, nullptr, uiRoot);
    }

    // The templates are a parameter so that a test can hand a state an empty configuration, while
    // the screen system keeps the shipped one from SetUp.
    StartupScreens Screens(platform::ObjectRef<GameScreenConfiguration> templates) const {
        StartupScreens screens;
        screens.screenSystem = screenSystem;
        screens.uiRootService = uiRoot;
        screens.configuration = std::move(templates);
        screens.clickPublisher = clicks;
        screens.localizationHandler = localization;
        screens.hapticFeedbackHandler = haptics;
        return screens;
    }
    // Builds a new state on every call, while the screen system, the broker and the fakes are
    // shared with earlier states. Whatever one state leaves behind in them is visible to the next
    // pass of a loop.
    std::shared_ptr<GameStateNoInternet> NoInternet() const {
        return std::make_shared<GameStateNoInternet>(GameStateNoInternet::Dependencies{Screens(configuration), clicks, haptics, appReset});
    }
    std::shared_ptr<GameStateChooseFileSave> ChooseFileSave(platform::ObjectRef<GameScreenConfiguration> templates) const {
        return std::make_shared<GameStateChooseFileSave>(GameStateChooseFileSave::Dependencies{
            Screens(std::move(templates)), clicks, reportEvent, setProperty, haptics, appReset, loadingScreen, socialLogin,
            profile});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    // The live screen of that name, and which root it sits under.
    static platform::GameObject* Shown(const char* name) { return platform::GameObject::FindByName(name); }
    static std::string TextOf(const platform::ObjectRef<platform::TextLabel>& label) { return label->text(); }
};

// Index 0 of each pair is the local save and index 1 the remote one. The two sides differ in every
// pair, so a value found later, such as 120 or 999 coins, tells which save it came from.
GameStateChooseFileSave::Context Saves(bool shouldRestartOnLocalChoice, bool spawnInMain) {
    GameStateChooseFileSave::Context context;
    context.levels = {4, 12};
    context.coins = {120, 999};
    context.gems = {3, 40};
    context.chapters = {2, 5};
    context.spawnInMain = spawnInMain;
    context.shouldRestartOnLocalChoice = shouldRestartOnLocalChoice;
    return context;
}

}  // namespace

// Both passes use the same fixture: the first expects the screen under the overlay root, the
// second under the normal root. Each pass must clean up fully, because the next one looks the
// screen up by the same name.
TEST_F(StartupScreensFixture, TheNoConnectionScreenShowsOnEitherRoadAndOnlyItsRestartButtonRestarts) {
    for (const bool spawnInMain : {true, false}) {
        SCOPED_TRACE(spawnInMain);
        // Without this the second pass would start with the restart of the first one still
        // recorded, and the check that a foreign button restarts nothing would fail.
        appReset->requests.clear();
        auto state = NoInternet();
        auto run = state->Run(GameStateNoInternetContext{spawnInMain}, lifetime.Token());
        Frames(1);

        platform::GameObject* screen = Shown("NoInternetScreen");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->GetComponent<NoInternetScreen>(), nullptr);
        const auto* parent = screen->transform()->parent();
        // Both arms are cast to the same pointer type so that the conditional yields one type,
        // which can then be compared with the parent.
        EXPECT_EQ(parent, spawnInMain ? static_cast<platform::Transform*>(uiRoot->GetOverlayRootTransform())
                                      : static_cast<platform::Transform*>(uiRoot->GetRootTransform()));
        // Haptic requests are not cleared between passes, so the check reads the latest one and
        // not a total.
        EXPECT_EQ(haptics->requests.back().action, HapticFeedbackData::ActionsUsingHaptic::ActionDenied);
        auto* restartLabel = platform::GameObject::FindByName("RestartButton")->transform()->Find("Label");
        EXPECT_EQ(restartLabel->gameObject()->GetComponent<platform::TextLabel>()->text(), "<GENERIC.RESTART>");

        // Right screen, wrong button: the state has to compare the button name too. Three frames
        // give a mistaken restart time to appear, and the run must still be waiting afterwards.
        clicks->Publish(ButtonClickedMessage{"NoInternetScreen", "OtherButton"});
        Frames(3);
        EXPECT_TRUE(appReset->requests.empty());
        EXPECT_FALSE(run.IsCompleted());

        // This tap goes through the event system and the button on the screen, unlike the
        // hand-published click above, so it also proves that the template's button is wired to the
        // broker.
        ASSERT_TRUE(platform::EventSystem::Click(NoInternetScreen::RestartButtonName));
        Frames(2);
        EXPECT_EQ(run.Status(), platform::TaskStatus::Succeeded);
        EXPECT_EQ(appReset->requests.size(), 1u);
        EXPECT_EQ(Shown("NoInternetScreen"), nullptr);
        // The screen system's own count is checked beside the lookup by name. An object that is
        // gone but still counted as spawned would pass the lookup and fail here.
        EXPECT_EQ(screenSystem->spawnedCount(), 0u);
        // The state let go of the clicks: a second tap, were there a screen, restarts nothing.
        clicks->Publish(ButtonClickedMessage{"NoInternetScreen", NoInternetScreen::RestartButtonName});
        Frames(2);
        EXPECT_EQ(appReset->requests.size(), 1u);
    }
}

// Follows one choice from the screen to its effects: the tap hides the screen, records the choice,
// starts one transfer, reports it and may restart the app. The run completes later than the tap,
// so the immediate effects are checked first and the restart at the end.
TEST_F(StartupScreensFixture, TheSaveChoiceShowsBothSavesAndEachButtonKeepsItsSave) {
    struct Case {
        const char* button;
        bool shouldRestartOnLocalChoice;
        bool spawnInMain;
        int32_t chosen;
        const char* transfer;
        bool restarts;
        const char* reportedCoins;
    };
    // Choosing the local save uploads it and restarts only if the context asks for it: the first
    // row restarts, the second does not. Choosing the remote save overwrites the local one and
    // restarts even though its row passes false for that flag. The last column is the coin count
    // of the save that was kept.
    const Case cases[] = {
        {ChooseFileSaveScreen::LocalSaveButtonName, true, true, 1, "upload", true, "120"},
        {ChooseFileSaveScreen::LocalSaveButtonName, false, false, 1, "upload", false, "120"},
        {ChooseFileSaveScreen::RemoteSaveButtonName, false, false, 2, "overwrite", true, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.shouldRestartOnLocalChoice ? " restart" : " no restart"));
        // The recorders outlive a row, and the checks below expect exact counts. Left uncleared,
        // the second row would find two transfers and two reports where it expects one.
        appReset->requests.clear();
        socialLogin->calls.clear();
        profile->chosen = false;
        reportEvent->requests.clear();
        setProperty->requests.clear();
        loadingScreen->requests.clear();
        auto state = ChooseFileSave(configuration);
        auto run = state->Run(Saves(c.shouldRestartOnLocalChoice, c.spawnInMain), lifetime.Token());
        Frames(1);

        platform::GameObject* object = Shown("ChooseFileSaveScreen");
        ASSERT_NE(object, nullptr);
        auto* screen = object->GetComponent<ChooseFileSaveScreen>();
        ASSERT_NE(screen, nullptr);
        // Level, coins, gems and chapter are joined into one string, so two swapped labels fail as
        // surely as a wrong number. Slot 1 must show the first element of each pair and slot 2 the
        // second.
        EXPECT_EQ(TextOf(screen->_fileSave1LevelText) + " " + TextOf(screen->_fileSave1CoinsText) + " " + TextOf(screen->_fileSave1GemsText) + " " +
                      TextOf(screen->_fileSave1ChapterText),
                  "4 120 3 2");
        EXPECT_EQ(TextOf(screen->_fileSave2LevelText) + " " + TextOf(screen->_fileSave2CoinsText) + " " + TextOf(screen->_fileSave2GemsText) + " " +
                      TextOf(screen->_fileSave2ChapterText),
                  "12 999 40 5");
        // Before any tap there is one request, and it hides the splash screen, which would
        // otherwise stay up while the player has to choose.
        ASSERT_EQ(loadingScreen->requests.size(), 1u);
        EXPECT_EQ(loadingScreen->requests[0].action, LoadingScreenRequest::ScreenAction::HideSplashScreen);
        EXPECT_EQ(haptics->requests.back().action, HapticFeedbackData::ActionsUsingHaptic::ButtonTap);
        // A start ended here must offer the choice again.
        Frames(30);
        EXPECT_FALSE(profile->chosen);

        ASSERT_TRUE(platform::EventSystem::Click(c.button));
        Frames(2);
        EXPECT_TRUE(profile->chosen);
        // Hidden at once, while the transfer and its pause run.
        EXPECT_EQ(Shown("ChooseFileSaveScreen"), nullptr);
        EXPECT_EQ(state->fileSaveChosen(), c.chosen);
        // Comparing the whole list checks the number of calls as well as their kind: an upload
        // followed by an overwrite would fail.
        EXPECT_EQ(socialLogin->calls, std::vector<std::string>{c.transfer});
        ASSERT_EQ(reportEvent->requests.size(), 1u);
        EXPECT_EQ(reportEvent->requests[0].eventName, "file_save_chosen");
        // The cast throws unless the property holds a std::string, so this also fixes the reported
        // type: the coin count 120 must be sent as the text "120", not as a number.
        EXPECT_EQ(std::any_cast<std::string>(reportEvent->requests[0].properties["coins"]), c.reportedCoins);
        // The analytics property is set just for the remote choice, numbered 2. A local choice
        // sends the event alone.
        EXPECT_EQ(setProperty->requests.size(), c.chosen == 2 ? 1u : 0u);
        // Completion is awaited through a condition and not a fixed number of frames, so the test
        // does not depend on how long the pause after the transfer lasts.
        runtime.RunUntil([&] { return run.IsCompleted(); }, 200);
        EXPECT_EQ(run.Status(), platform::TaskStatus::Succeeded);
        EXPECT_EQ(appReset->requests.size(), c.restarts ? 1u : 0u);
        EXPECT_EQ(screenSystem->spawnedCount(), 0u);
        // One more frame after completion, then the button must be gone as well, so that the next
        // row does not find a leftover from this one.
        Frames(1);
        EXPECT_EQ(platform::GameObject::FindByName("FileSaveButton1"), nullptr);
    }
}

// With no screen to show, the run must still end, or start-up would hang here. It finishes within
// one frame with the local save as the choice. The context asks for a restart on a local choice,
// yet none is requested, and the splash screen is not told to hide.
TEST_F(StartupScreensFixture, WithoutATemplateTheLocalSaveCountsAsChosenAndNothingShows) {
    auto empty = std::make_shared<GameScreenConfiguration>();
    // The shared pointer stays in scope to the end of the test, so the raw pointer given to the
    // reference remains valid while the state uses it.
    auto state = ChooseFileSave(platform::ObjectRef<GameScreenConfiguration>(empty.get()));
    auto run = state->Run(Saves(true, true), lifetime.Token());
    Frames(1);
    EXPECT_EQ(run.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(state->fileSaveChosen(), 1);
    EXPECT_TRUE(loadingScreen->requests.empty());
    EXPECT_TRUE(appReset->requests.empty());
    // This road out must leave no click subscription behind either, even though no button was ever
    // tapped.
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

}  // namespace quorvex::tests::StartupScreensTest
