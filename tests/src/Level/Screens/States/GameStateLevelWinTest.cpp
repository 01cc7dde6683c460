/*
 * Steps the win window through the state manager and checks the labels, the two-part score count,
 * the rewards and the ways the state ends. The label starts at baseScore and counts up by the
 * no-revive bonus and then by the evolution bonus, each only when above zero. Clicks reach the
 * state through a broker, and the last one in a frame counts. Ending through the button hides the
 * window but leaves it in the screen system, so a test that opens a second one must dispose the
 * first.
 */
#include "Level/Screens/States/GameStateLevelWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndWindowFixture.h"
#include "Level/Screens/WinLevelScreen.h"
#include "Resource/SimpleResourceGroup.h"

using namespace quorvex;
namespace quorvex::tests::GameStateLevelWinTest {

using platform::TaskStatus;

namespace {

struct LevelWinTest : endwindowfakes::EndWindowFixture<GameStateLevelWin::Context> {
    void SetUp() override {
        EndWindowFixture::SetUp();
        context.enemiesKilled = 13;
        // The parts add up: 1350 + 200 + 150 = 1700, so a full count passes 1550 and ends at 1700.
        context.baseScore = 1350;
        context.noReviveBonus = 200;
        context.evolutionBonus = 150;
        context.score = 1700;
    }
    WinLevelScreen* Screen() { return static_cast<WinLevelScreen*>(screens->GetScreen<WinLevelScreen>()); }
    // Pushes the state and steps until the window has shown; returns the frames that took.
    int OpenUntilShown() {
        push = manager->EnqueuePushState<GameStateLevelWin, GameStateLevelWin::Context>(context, {});
        int frames = 0;
        // The window doesn't exist before the first step, hence the check at the loop's end. A
        // null screen or 200 frames also end the loop, so a window that fails to appear can't hang
        // the test.
        do {
            Step();
            ++frames;
        } while (Screen() && platform::PlayableDirector::IsPlaying(Screen()->_windowAnimator->_director) && frames < 200);
        return frames;
    }
    void Click(const std::string& buttonName, const std::string& screenName = "WinLevelScreen") {
        clicks->Publish(ButtonClickedMessage{screenName, buttonName});
    }
    // The state leaves its hidden window to the level's screen system; a next case wants a new one.
    void CloseAndForget() {
        Click("NextButton");
        Step(40);
        ASSERT_EQ(push.Status(), TaskStatus::Succeeded);
        // Without this GetScreen could hand back the old hidden window, and the next case would
        // check that one's labels.
        screens->DisposeScreen(platform::ObjectRef<MenuScreen>(Screen()));
        Step();
    }
};

}  // namespace

TEST_F(LevelWinTest, AFirstLiveWinShowsItsLabelsAndCountsUpByBothBonusesOnTheUnscaledClock) {
    OpenUntilShown();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(reviveTimes->requests.size(), 1u);
    EXPECT_EQ(reviveTimes->requests[0].reviveTimes, 1);
    EXPECT_EQ(Text(screen->_titleText), "<QUORVEX.END.WIN.TITLE>");
    EXPECT_EQ(Text(screen->_chapterText), "<QUORVEX.END.CHAPTER.NAME> 2-2");
    EXPECT_EQ(Text(screen->_enemiesKilledText), "13");
    EXPECT_EQ(sounds->played, std::vector<std::string>{"winchapter"});
    EXPECT_NE(screen->_stampImage->sprite, screen->_stampSprite);

    // Samples of the score label, one per 10 ms from the frame the window finished showing.
    std::vector<std::string> shown;
    std::vector<std::string> bonusTexts;
    for (int i = 0; i < 260; ++i) {
        shown.push_back(Text(screen->_scoreText));
        // Texts are noted only while the fly text is active and only when they change, so the list
        // holds each bonus once, in the order shown.
        if (screen->_bonusFlyText->gameObject()->activeSelf() &&
            (bonusTexts.empty() || bonusTexts.back() != Text(screen->_bonusText)))
            bonusTexts.push_back(Text(screen->_bonusText));
        Step();
    }
    // Returns -1 when no sample matches, which is why reached1550 is asserted to lie after
    // firstMove before it serves as the start of the next search.
    auto firstIndex = [&](auto predicate, size_t from = 0) {
        for (size_t i = from; i < shown.size(); ++i)
            if (predicate(shown[i])) return static_cast<int>(i);
        return -1;
    };
    // 500 ms of 1350, then the first count step 40 ms later.
    const int firstMove = firstIndex([](const std::string& s) { return s != "1350"; });
    EXPECT_NEAR(firstMove, 54, 1);
    const int reached1550 = firstIndex([](const std::string& s) { return s == "1550"; });
    ASSERT_GT(reached1550, firstMove);
    const int leftFrom1550 = firstIndex([](const std::string& s) { return s != "1550"; }, reached1550);
    // The count ends 800 ms after it started; 300 ms later the second count's first step comes.
    EXPECT_NEAR(leftFrom1550, 50 + 80 + 30 + 4, 1);
    EXPECT_EQ(firstIndex([](const std::string& s) { return s == "1700"; }) > leftFrom1550, true);
    EXPECT_EQ(shown.back(), "1700");
    EXPECT_EQ(bonusTexts, (std::vector<std::string>{"+200 no revive", "+150 evolutions"}));
    EXPECT_EQ(screen->_scoreAnimationDirector->playableAsset(), screen->_scoreCountupAnimation.Get());
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

TEST_F(LevelWinTest, NextButtonMidCountStopsItAndHidesTheWindowWithBothCloseSounds) {
    OpenUntilShown();
    auto* screen = Screen();
    // 600 ms lies between the first count step at about 540 ms and the end of the first count at
    // 1300 ms.
    Step(60);
    ASSERT_NE(Text(screen->_scoreText), "1350");
    ASSERT_NE(Text(screen->_scoreText), "1550");
    // The back key and other buttons do nothing.
    Click("BackButton", "GLOBAL");
    Step();
    Click("QuitButton");
    Step();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // A foreign screen name works too: the button name alone decides.
    Click("NextButton", "AnyScreen");
    Step();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The cancelled count lands on its target at its next poll.
    Step();
    EXPECT_EQ(Text(screen->_scoreText), "1550");
    Step();
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    // In 400 ms the count for the evolution bonus would have started; the label staying at 1550
    // shows that the click stopped that one as well.
    Step(40);
    EXPECT_EQ(Text(screen->_scoreText), "1550");
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"winchapter", "ui_popup_close", "ui_popup_close"}));
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

TEST_F(LevelWinTest, OnlyBonusesAboveZeroAreCounted) {
    struct Case {
        int32_t noRevive;
        int32_t evolution;
        bool counts;
        std::string end;
    };
    // context.score stays at 1700 in these cases, so the end values must come from baseScore plus
    // the bonuses. A sole evolution bonus takes the place of the first count and starts at the
    // same time.
    for (const Case& c : {Case{0, 0, false, "1350"}, Case{0, 150, true, "1500"}, Case{200, 0, true, "1550"}}) {
        SCOPED_TRACE(c.end);
        context.noReviveBonus = c.noRevive;
        context.evolutionBonus = c.evolution;
        OpenUntilShown();
        auto* screen = Screen();
        int frames = 0;
        bool flew = false;
        // For the case without a bonus the label doesn't move and the loop runs out its 300
        // frames, 3 seconds in which no fly text may appear.
        while (Text(screen->_scoreText) == "1350" && frames < 300) {
            Step();
            ++frames;
            flew = flew || screen->_bonusFlyText->gameObject()->activeSelf();
        }
        // Either way the first count starts 500 ms after the window has shown.
        if (c.counts) {
            EXPECT_NEAR(frames, 50 + 4, 1);
        }
        Step(200);
        EXPECT_EQ(Text(screen->_scoreText), c.end);
        EXPECT_EQ(flew, c.counts);
        EXPECT_EQ(screen->_scoreAnimationDirector->playableAsset() != nullptr, c.counts);
        CloseAndForget();
    }
}

TEST_F(LevelWinTest, OnlyTheLastClickOfAFrameIsHandled) {
    OpenUntilShown();
    // Both clicks fall into one frame, so the later one replaces the earlier: NextButton is lost
    // here and takes effect in the second pair.
    Click("NextButton");
    Click("SomethingElse");
    Step(40);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    Click("SomethingElse");
    Click("NextButton");
    Step(40);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
}

TEST_F(LevelWinTest, RewardsAreShownInTheGridAndATrialGetsItsStampWithoutViews) {
    context.levelRewardResourceGroup = std::make_shared<SimpleResourceGroup>();
    OpenUntilShown();
    auto* screen = Screen();
    ExpectRewardsPresentedUnder(*screen);
    CloseAndForget();

    context.levelRewardResourceGroup = nullptr;
    context.isTrial = true;
    context.currentSelectedChapter = 3;
    context.trialDifficulty = 2;
    OpenUntilShown();
    screen = Screen();
    // The one request comes from the first window; the trial window adds none.
    EXPECT_EQ(presenter->requests.size(), 1u);
    EXPECT_EQ(Text(screen->_chapterText), "<QUORVEX.END.CHAPTER.NAME> 2-3");
    EXPECT_EQ(screen->_stampImage->sprite, screen->_stampSprite);
    EXPECT_EQ(screen->_titleText->fontMaterial, screen->_titleFontMaterial);
}

TEST_F(LevelWinTest, CancelledWhileWaitingTheStateEndsAsCancelledWithoutTheSubscription) {
    OpenUntilShown();
    manager->Dispose();
    Step(40);
    // Unlike a click on NextButton, disposing the manager ends the push as cancelled.
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

TEST_F(LevelWinTest, WithoutAWindowTheStateEndsAtOnceWithoutResettingTheRevives) {
    // With false the narrowed screen system yields no window, and the state ends before it
    // requests, presents or plays anything.
    context.screenSystem = std::make_shared<endwindowfakes::NarrowedScreens<WinLevelScreen>>(screens, false);
    push = manager->EnqueuePushState<GameStateLevelWin, GameStateLevelWin::Context>(context, {});
    Step(3);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(reviveTimes->requests.empty());
    EXPECT_TRUE(presenter->requests.empty());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

}  // namespace quorvex::tests::GameStateLevelWinTest
