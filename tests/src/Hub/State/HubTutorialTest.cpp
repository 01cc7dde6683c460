/*
 * Runs the real hub state and its real tutorial system under the game manager, and checks which
 * page and step come up for a live chapter and a set of completed steps. A test first sets the
 * chapter and the steps, then calls Start, which returns the hub once its loop has made a pass.
 * Button clicks go in as published messages, followed by a few frames for the hub to react.
 * Results are read from the recorded analytics, pointer hints, popups, log and completed steps. A
 * test that starts several hubs cancels the state token and runs frames between them, so that one
 * hub has ended before the next begins.
 */
#include "Hub/State/GameStateMetagame.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/MetagameTutorialSystem.h"

#include "HubStateWorld.h"

using namespace hubworld;
namespace quorvex::tests::HubTutorialTest {

using T = TutorialType;

// The starting point for a player with nothing left to learn; tests take out the steps they want
// to be due.
const std::set<TutorialType> kAllSteps{T::WelcomeToMeta,         T::EvolveComponentTap,      T::StoreScreen,     T::BuySilverCrate,
                                       T::CharacterScreen,       T::CharacterEquipStepOne,   T::CharacterEquipStepTwo,
                                       T::CharacterEquipStepThree, T::CharacterToMeta,       T::MetaGoodLuck,    T::RookieCalendarEvent,
                                       T::LeaderboardTutorial,   T::EvolveToMeta};

std::set<TutorialType> AllBut(std::initializer_list<TutorialType> missing) {
    std::set<TutorialType> steps = kAllSteps;
    for (TutorialType step : missing) steps.erase(step);
    return steps;
}

// The hub with its own coordination and the hub scope's real tutorial switched on, under the game
// manager; the pages' own entries are recorded.
struct HubTutorialTest : ::testing::Test, HubStateWorld {
    platform::CancellationTokenSource stateToken;
    Task<> running;

    explicit HubTutorialTest(int32_t liveChapter = 1) : HubStateWorld(liveChapter) {
        realHubs = true;
        tutorialEnabled = true;
        leaderboardSettings->record.isLeaderboardEnabled = true;
        // The hub state gets the same settings object whose record was switched on above.
        addServices = [this](GameStateMetagameServices& s) { s._leaderboardDataSource = leaderboardSettings; };
    }
    // Ends the hub while the world it runs in still exists: this body runs before the members and
    // the HubStateWorld base are destroyed. The frames let the cancelled state unwind.
    ~HubTutorialTest() override {
        stateToken.Cancel();
        Frames(3);
    }
    // Sets the live and the selected chapter together and replaces the profile. The tests call it
    // before Start, so the hub is built over the new profile.
    void SetLiveChapter(int32_t liveChapter) {
        storage->record->currentLiveChapter = liveChapter;
        storage->record->currentSelectedChapter = liveChapter;
        playerState->Dispose();
        MakeProfile();
    }
    std::shared_ptr<RecordingHub> Start(GameStateMetagameContext context = {}) {
        // Each hub counts its own passes.
        loopPasses = 0;
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(context, stateToken.Token());
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. On
        // failure the log shows how far the hub came.
        EXPECT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        return hubs.back();
    }
    // Resolved from the hub scope on each call, so the tests ask for it after Start.
    std::shared_ptr<IMetagameTutorialSystem> Tutorial() const { return HubScope()->Resolve<IMetagameTutorialSystem>(); }
    // The three frames give the tutorial gate, the button's handler and a popup time to run before
    // the test looks.
    void Click(const std::string& button) {
        Publish(ButtonClickedMessage{"MetaScreen", button});
        Frames(3);
    }
    // Joins event name and step, as in "tutorial step start StoreScreen". Every recorded request
    // must carry a string under tutorial_step; at() or any_cast throws on one that does not.
    std::vector<std::string> StepEvents() const {
        std::vector<std::string> events;
        for (const GameAnalyticsRequest& request : gameAnalytics->requests)
            events.push_back(request.eventName + " " + std::any_cast<std::string>(request.eventProperties.at("tutorial_step")));
        return events;
    }
    // A null transform counts as not shown.
    bool Shown(platform::Transform* transform) const { return transform && transform->gameObject()->activeSelf(); }
};

// Start waits for a loop pass, so this also shows that the hub still runs while its interface is
// hidden.
TEST_F(HubTutorialTest, BeforeTheFirstChapterTheMetaInterfaceIsHiddenAndNoStepPlays) {
    SetLiveChapter(0);
    auto hub = Start();
    auto resourceRoot = Resolve<platform::IRequestHandler<GetResourceHudRootRequest, GetResourceHudRootResponse>>()->Invoke({}).resourceHudRoot;
    auto visuals = Resolve<platform::IRequestHandler<UIRootRequest, UIRootResponse>>()->Invoke({UIRootRequest::RootType::MetaVisuals}).rootTransform;
    EXPECT_FALSE(Shown(resourceRoot.Get()));
    EXPECT_FALSE(Shown(visuals.Get()));
    EXPECT_FALSE(hub->vanScreen()->gameObject()->activeSelf());
    EXPECT_FALSE(hub->bottomHudScreen()->gameObject()->activeSelf());
    EXPECT_TRUE(gameAnalytics->requests.empty());
    EXPECT_TRUE(pointerHints->requests.empty());
    EXPECT_TRUE(hub->pages.empty());
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    EXPECT_EQ(Tutorial()->currentTutorialType(), T::None);
}

TEST_F(HubTutorialTest, TheHubGoesToThePageWhoseStepIsDueStoreBeforeCharacterBeforeEvolve) {
    struct Case {
        const char* what;
        int32_t liveChapter;
        // In the first row BuySilverCrate is still open, which keeps the store due, and so is
        // RookieCalendarEvent, which could play on the Meta page. In the second row the character
        // and evolve steps compete.
        std::set<TutorialType> done;
        ActiveScreen page;
    } cases[] = {
        // A calendar step is due on the Meta page too.
        {"store over the Meta step", 1, {T::StoreScreen, T::EvolveToMeta}, ActiveScreen::Store},
        {"character over evolve", 2, {T::StoreScreen, T::BuySilverCrate, T::CharacterScreen}, ActiveScreen::Character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLiveChapter(c.liveChapter);
        completedSteps = c.done;
        gameAnalytics->requests.clear();
        auto hub = Start();
        EXPECT_EQ(hub->activeScreen(), c.page);
        // Only the store row has to show this entry; the second condition lets rows for other
        // pages pass.
        EXPECT_TRUE(std::find(hub->pages.begin(), hub->pages.end(), "enter store from 2") != hub->pages.end() ||
                    c.page != ActiveScreen::Store);
        // The calendar step must not even start on the Meta page before the hub moves on, so
        // neither its start nor its end may be reported.
        for (const std::string& event : StepEvents()) EXPECT_EQ(event.find("RookieCalendarEvent"), std::string::npos) << event;
        stateToken.Cancel();
        Frames(3);
        // A cancelled source stays cancelled, so the next hub needs a new one or it would end at
        // once.
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubTutorialTest, WelcomeToMetaPlaysEvenWithAnotherPagesStepDue) {
    SetLiveChapter(2);
    // EvolveComponentTap and EvolveToMeta stay open, so a step of another page competes with the
    // welcome. Without WelcomeToMeta's precedence the hub would leave the Meta page.
    completedSteps = AllBut({T::WelcomeToMeta, T::EvolveComponentTap, T::EvolveToMeta, T::RookieCalendarEvent, T::LeaderboardTutorial});
    auto hub = Start();
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    EXPECT_EQ(Tutorial()->currentTutorialType(), T::WelcomeToMeta);
    // Must stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(pointerHints->requests.empty());
    EXPECT_EQ(pointerHints->requests.back().hintType, PointerHintType::TutorialOpenEvolveMenu);
}

TEST_F(HubTutorialTest, TheLeaderboardTapLeavesNoTransitionBehindOnceItsPopupEnds) {
    SetLiveChapter(3);
    completedSteps = AllBut({T::LeaderboardTutorial});
    auto hub = Start();
    auto tutorial = Tutorial();
    ASSERT_EQ(tutorial->currentTutorialType(), T::LeaderboardTutorial);
    EXPECT_EQ(pointerHints->requests.back().hintType, PointerHintType::TutorialOpenLeaderboard);

    // Published directly and not through Click, whose three frames could run past the short
    // transition that the next checks look at.
    Publish(ButtonClickedMessage{"MetaScreen", "LeaderboardButton"});
    Frames(1);
    EXPECT_TRUE(tutorial->isLeaderboardTutorialActive());
    // While the tap leads to the leaderboard, the gate refuses other buttons, so play cannot start
    // in between.
    EXPECT_FALSE(tutorial->IsInputValid(ButtonClickedMessage{"MetaScreen", "MetaPlayButton"}, {}));
    Frames(3);
    EXPECT_EQ(popups->Names(), std::vector<std::string>{"GameStateLeaderboard"});
    EXPECT_EQ(completedSteps.count(T::LeaderboardTutorial), 1u);
    // If this flag outlived the popup, the gate would go on refusing the play button; the next
    // check shows that it is accepted again.
    EXPECT_FALSE(tutorial->isLeaderboardTutorialActive());
    EXPECT_TRUE(tutorial->IsInputValid(ButtonClickedMessage{"MetaScreen", "MetaPlayButton"}, {}));
}

TEST_F(HubTutorialTest, LeavingTheLeaderboardOffersTheCalendarStepOnlyAtLiveChapterOne) {
    for (int32_t liveChapter : {1, 2}) {
        SCOPED_TRACE(liveChapter);
        SetLiveChapter(liveChapter);
        completedSteps = AllBut({T::RookieCalendarEvent});
        auto hub = Start();
        // Drops what the start of the hub reported, so that only events after the click are
        // compared.
        gameAnalytics->requests.clear();
        // The counter is not reset between the two chapters, so the test compares the difference.
        const int shows = services->badgeShowsImmediate;
        Click("LeaderboardButton");
        ASSERT_EQ(popups->Names().back(), "GameStateLeaderboard");
        // No badge of a running calendar: the step reports its end and stays unstored.
        const std::vector<std::string> expected =
            liveChapter == 1 ? std::vector<std::string>{"tutorial step start RookieCalendarEvent", "tutorial step completed RookieCalendarEvent"}
                             : std::vector<std::string>{};
        EXPECT_EQ(StepEvents(), expected);
        EXPECT_EQ(services->badgeShowsImmediate - shows, liveChapter == 1 ? 1 : 0);
        EXPECT_EQ(completedSteps.count(T::RookieCalendarEvent), 0u);
        stateToken.Cancel();
        Frames(3);
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubTutorialTest, AResumeChecksTheWeeklyRewardThreeSecondsLaterUnlessTheHubHasEnded) {
    for (bool endsFirst : {false, true}) {
        SCOPED_TRACE(endsFirst);
        // With every step done no tutorial is pending, which would otherwise hold back the reward
        // check.
        completedSteps = kAllSteps;
        auto hub = Start();
        // Removes any check made on entry, so the counts below belong to the resume.
        log->clear();
        Click("SecretsButton");
        ASSERT_EQ(popups->Names().back(), "GameStateSecrets");
        // A frame is about a sixtieth of a second: with the three of the click this is about 1 s,
        // well before the 3 s delay ends.
        Frames(60);
        EXPECT_EQ(LogCount("reward check"), 0u) << "not before 3 s";
        // Ends the hub while the delay is still running.
        if (endsFirst) {
            stateToken.Cancel();
            Frames(3);
            ASSERT_TRUE(hub->isCleanedUp());
        }
        // Brings the total to about 213 frames, or 3.5 s, so the delay is over. After an ended hub
        // the same wait must produce no check.
        Frames(150);
        EXPECT_EQ(LogCount("reward check"), endsFirst ? 0u : 1u);
        stateToken.Cancel();
        Frames(3);
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubTutorialTest, TheFirstChapterWalksIntoTheStoreTapAndTheTapGoesOnToTheStore) {
    // SetLiveChapter is not called, so the constructor's default of live chapter 1 applies.
    auto hub = Start();
    BottomHudScreen* bar = hub->bottomHudScreen();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_trialsLockedObject.Get(), nullptr);
    EXPECT_EQ(bar->_trialsLockedObject->name, "locked_button_trials");
    EXPECT_EQ(bar->_trialsLockedObject->transform()->GetSiblingIndex(), 4);
    ASSERT_NE(bar->_evolveLockedObject.Get(), nullptr);
    EXPECT_EQ(bar->_evolveLockedObject->name, "locked_button_evolve");
    EXPECT_EQ(featureUnlocks, std::vector<SelectedBottomHudComponent>{SelectedBottomHudComponent::Store});
    bool unlockSound = false;
    // Other sounds may be played as well; one request with this id is enough.
    for (const PlaySoundRequest& request : sounds->requests) unlockSound |= request.id == "screen_unlock_bottomhud";
    EXPECT_TRUE(unlockSound);
    EXPECT_EQ(StepEvents(), std::vector<std::string>{"tutorial step start StoreScreen"});
    ASSERT_EQ(pointerHints->requests.size(), 1u);
    EXPECT_EQ(static_cast<int>(pointerHints->requests[0].hintType), 3);
    // A step is pending: the weekly reward waits.
    EXPECT_EQ(LogCount("reward check"), 0u);

    auto tutorial = Tutorial();
    // While the store tap is awaited, another button must neither reach the bar's handler nor move
    // the step on.
    Click("ExperienceButton");
    EXPECT_FALSE(LogHas("hud ExperienceButton")) << "refused by the gate";
    EXPECT_EQ(tutorial->currentTutorialType(), T::StoreScreen);

    Click("StoreButton");
    EXPECT_EQ(completedSteps.count(T::StoreScreen), 1u);
    EXPECT_EQ(tutorial->currentTutorialType(), T::BuySilverCrate);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Store);
    // BuySilverCrate is already the current step at this point but has not reported a start, so
    // the list ends with the completed store step.
    EXPECT_EQ(StepEvents(), (std::vector<std::string>{"tutorial step start StoreScreen", "tutorial step completed StoreScreen"}));
}

}  // namespace quorvex::tests::HubTutorialTest
