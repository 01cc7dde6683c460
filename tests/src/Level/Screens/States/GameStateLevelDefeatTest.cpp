/*
 * Opens the defeat window through the state manager and follows it to its end, checking labels,
 * the score count, sounds, analytics and revive requests. SetUp fills a context that a test may
 * change before OpenUntilShown, which pushes the state and steps until the opening animation
 * stops; after that a test publishes clicks or disposes the manager and looks at the push task. A
 * step stands for 10 ms, so the frame counts are times. The window is destroyed when the state
 * ends, which the tests see through a reference that turns null.
 */
#include "Level/Screens/States/GameStateLevelDefeat.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

#include "EndWindowFixture.h"
#include "Hub/Quit/QuitScreen.h"
#include "Level/Screens/QuorvexDefeatLevelScreen.h"
#include "Resource/SimpleResourceGroup.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::GameStateLevelDefeatTest {

using platform::TaskStatus;

namespace {

using Analytics = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

struct LevelDefeatTest : endwindowfakes::EndWindowFixture<GameStateLevelDefeat::Context> {
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    // Kept as a reference and not a plain pointer, so that a test can ask IsNull after the state
    // has disposed the window.
    platform::ObjectRef<QuorvexDefeatLevelScreen> screen;

    void RegisterServices(platform::ContainerBuilder& builder) override {
        EndWindowFixture::RegisterServices(builder);
        builder.RegisterInstance<GameStateLevelDefeat::AnalyticsHandler>(analytics).AsSelf();
    }
    void SetUp() override {
        EndWindowFixture::SetUp();
        context.currentWave = "7/20";
        context.bestWave = "7";
        context.enemiesKilled = 42;
        context.baseScore = 640;
        context.score = 640;
    }
    // Pushes the state and steps until the window has shown.
    void OpenUntilShown() {
        push = manager->EnqueuePushState<GameStateLevelDefeat, GameStateLevelDefeat::Context>(context, {});
        Step();
        screen = platform::ObjectRef<QuorvexDefeatLevelScreen>(
            static_cast<QuorvexDefeatLevelScreen*>(screens->GetScreen<QuorvexDefeatLevelScreen>()));
        ASSERT_FALSE(screen.IsNull());
        // The limit of 200 steps, 2 seconds, keeps an animation that doesn't stop from hanging the
        // test.
        for (int frames = 0; platform::PlayableDirector::IsPlaying(screen->_windowAnimator->_director) && frames < 200;
             ++frames)
            Step();
    }
    void Click(const std::string& buttonName, const std::string& screenName = "QuorvexDefeatLevelScreen") {
        clicks->Publish(ButtonClickedMessage{screenName, buttonName});
    }
    // Checks each recorded event while collecting its source, so a call also verifies the event
    // name and the non-immediate flag. The source has to be stored as std::string: any_cast throws
    // on another type, and at throws when the property is missing.
    std::vector<std::string> ReportedSources() const {
        std::vector<std::string> sources;
        for (const auto& request : analytics->requests) {
            EXPECT_EQ(request.eventName, "pop_up_quorvex_quit");
            EXPECT_FALSE(request.immediate);
            sources.push_back(std::any_cast<std::string>(request.properties.at("source")));
        }
        return sources;
    }
};

}  // namespace

TEST_F(LevelDefeatTest, OpeningResetsTheRevivesFillsTheLabelsReportsAndShowsTheRewards) {
    context.levelRewardResourceGroup = std::make_shared<SimpleResourceGroup>();
    OpenUntilShown();
    ASSERT_EQ(reviveTimes->requests.size(), 1u);
    EXPECT_EQ(reviveTimes->requests[0].reviveTimes, 1);
    EXPECT_EQ(Text(screen->_timePlayed), "7/20");
    EXPECT_EQ(Text(screen->_enemiesKilled), "42");
    EXPECT_EQ(Text(screen->_chapter), "Chapter 2-2");
    // Without a bonus the score label shows the base score rather than the template's text.
    EXPECT_EQ(Text(screen->_scoreText), "640");
    EXPECT_EQ(ReportedSources(), std::vector<std::string>{"pop_up_quorvex_quit_opened"});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"lose_chapter_notebookslam"});

    ExpectRewardsPresentedUnder(*screen);

    // Two seconds run well past the 500 ms after which a count would start, so an unchanged label
    // and an empty director show that none did.
    Step(200);
    EXPECT_EQ(Text(screen->_scoreText), "640");
    EXPECT_EQ(screen->_scoreAnimationDirector->playableAsset(), nullptr);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

TEST_F(LevelDefeatTest, BothQuitSourcesReportTheExitAndDisposeTheWindowInTheSameFrame) {
    struct Case {
        std::string screenName;
        std::string buttonName;
    };
    for (const Case& c : {Case{"GLOBAL", "BackButton"}, Case{"QuorvexDefeatLevelScreen", "QuitButton"}}) {
        SCOPED_TRACE(c.buttonName);
        // The recorders live as long as the fixture, so the entries of the previous case are
        // dropped; otherwise the exact lists below would hold both runs.
        analytics->requests.clear();
        sounds->played.clear();
        reviveTimes->requests.clear();
        context.evolutionBonus = 100;
        OpenUntilShown();
        // 600 ms after showing, the count towards the bonus has made its first steps, so the quit
        // below interrupts a running count.
        Step(60);
        // Other buttons, the win window's included, do nothing.
        Click("NextButton");
        Step();
        Click("SomethingElse", "GLOBAL");
        Step();
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        EXPECT_EQ(ReportedSources(), std::vector<std::string>{"pop_up_quorvex_quit_opened"});

        Click(c.buttonName, c.screenName);
        Step();
        EXPECT_TRUE(screen.IsNull());
        EXPECT_EQ(screens->GetScreen<QuorvexDefeatLevelScreen>(), nullptr);
        EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(ReportedSources(), (std::vector<std::string>{"pop_up_quorvex_quit_opened", "exit_quorvex"}));
        EXPECT_EQ(sounds->played, (std::vector<std::string>{"lose_chapter_notebookslam", "ui_popup_close"}));
        EXPECT_EQ(reviveTimes->requests.size(), 1u);
        EXPECT_EQ(clicks->SubscriberCount(), 0u);
        // The cut-off count and hide animation leave nothing running behind.
        Step(200);
    }
}

TEST_F(LevelDefeatTest, AnEvolutionBonusOnlyCountsUpInTwentyFiveStepsHalfASecondAfterTheWindowShowed) {
    // context.score stays 640 from SetUp, yet the label runs from 1000 to 1100: start and end come
    // from baseScore and evolutionBonus.
    context.baseScore = 1000;
    context.evolutionBonus = 100;
    OpenUntilShown();
    std::vector<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        shown.push_back(Text(screen->_scoreText));
        Step();
    }
    size_t firstMove = 0;
    while (firstMove < shown.size() && shown[firstMove] == "1000") ++firstMove;
    // 500 ms, then the count's first step 40 ms later.
    EXPECT_NEAR(static_cast<int>(firstMove), 54, 1);
    // One sample per count step.
    std::vector<int> steps{1000};
    // A count step lasts four samples of 10 ms. With the leading 1000 this collects 27 values: the
    // start, the 25 steps and one more that must hold the end value.
    for (size_t i = firstMove; i < shown.size() && steps.size() < 27; i += 4) steps.push_back(std::stoi(shown[i]));
    std::vector<int> expected;
    // The gains follow 100 * (1 - (1 - k / 25)^3), rounded. Step 1 gives 11.5 and so 12, step 5
    // gives 48.8 and so 49, step 14 gives 91.48 and so 91; from step 21, at 99.6, the label
    // already reads the full 100.
    for (int value : {0, 12, 22, 32, 41, 49, 56, 63, 69, 74, 78, 82, 86, 89, 91, 94, 95, 97, 98, 99, 99, 100, 100, 100,
                      100, 100, 100})
        expected.push_back(1000 + value);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(shown.back(), "1100");
    EXPECT_EQ(screen->_scoreAnimationDirector->playableAsset(), screen->_scoreCountupAnimation.Get());
    EXPECT_EQ(Text(screen->_bonusText), "+100 evolutions");
}

TEST_F(LevelDefeatTest, ATrialDefeatLabelsByDifficultyAndShowsNoViewsNorCount) {
    context.isTrial = true;
    context.currentSelectedChapter = 3;
    // Chapter 3 at difficulty 2 must read 2-3; the two values differ, so a swapped order would
    // show.
    context.trialDifficulty = 2;
    context.currentWave = "9";
    context.baseScore = 0;
    context.score = 0;
    OpenUntilShown();
    EXPECT_EQ(Text(screen->_chapter), "Chapter 2-3");
    EXPECT_EQ(Text(screen->_timePlayed), "9");
    EXPECT_TRUE(presenter->requests.empty());
    Step(200);
    EXPECT_EQ(Text(screen->_scoreText), "0");
    EXPECT_EQ(screen->_scoreAnimationDirector->playableAsset(), nullptr);
}

TEST_F(LevelDefeatTest, AQuitConfirmationInTheSameScreenSystemIsHiddenWhenTheWindowOpens) {
    // Created outside the screen system, so it belongs to the test: the state only deactivates it,
    // and the test destroys it at the end.
    platform::GameObject* confirmation = platform::GameObject::Create("QuitScreen");
    auto* quit = confirmation->AddComponent<QuitScreen>();
    context.screenSystem = std::make_shared<endwindowfakes::NarrowedScreens<QuorvexDefeatLevelScreen>>(
        screens, true, quit, typeid(QuitScreen));
    ASSERT_TRUE(confirmation->activeSelf());
    OpenUntilShown();
    EXPECT_FALSE(confirmation->activeSelf());
    Click("QuitButton");
    Step(3);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    confirmation->DestroyImmediately();
}

TEST_F(LevelDefeatTest, CancelledWhileWaitingTheWindowIsStillDisposedAndTheStateEndsNormally) {
    context.noReviveBonus = 200;
    OpenUntilShown();
    Step(10);
    // Disposing the manager cancels the wait. The push still succeeds, but no exit_quorvex event
    // is reported.
    manager->Dispose();
    Step();
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(screen.IsNull());
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    EXPECT_EQ(ReportedSources(), std::vector<std::string>{"pop_up_quorvex_quit_opened"});
    Step(200);
}

TEST_F(LevelDefeatTest, WithoutAWindowTheStateEndsAtOnceResettingAndReportingNothing) {
    // The false makes this screen system withhold the defeat window, so the state has nothing to
    // show.
    context.screenSystem = std::make_shared<endwindowfakes::NarrowedScreens<QuorvexDefeatLevelScreen>>(screens, false);
    push = manager->EnqueuePushState<GameStateLevelDefeat, GameStateLevelDefeat::Context>(context, {});
    Step(3);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(reviveTimes->requests.empty());
    EXPECT_TRUE(analytics->requests.empty());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

}  // namespace quorvex::tests::GameStateLevelDefeatTest
