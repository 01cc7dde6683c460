/*
 * Drives a HUD screen built by the shared fixture through its public calls and checks the labels,
 * active flags and task states that result. The fixture makes a new screen for each test, and the
 * tests reach into its fields to compare what a call wrote. Animated calls return tasks that
 * advance only when the runtime is stepped, so a test starts one, runs a number of frames and
 * reads the status. The frame counts rest on the runtime's default step.
 */
#include "Level/Screens/Hud/QuorvexHudScreen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "platform/tasks/Tasks.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexHudScreenTest {

using hudfixtures::HudFixture;
using platform::TaskStatus;

namespace {

struct QuorvexHudScreenTest : HudFixture {
    QuorvexHudScreen* hud = nullptr;

    // The base set-up has to run before CreateHud. A null screen fails here fatally, so gtest
    // skips the test body and no test dereferences it.
    void SetUp() override {
        HudFixture::SetUp();
        hud = CreateHud();
        ASSERT_NE(hud, nullptr);
    }
    std::string CurrentWave() const { return hud->_currentWaveText->text(); }
    std::string TotalWaves() const { return hud->_totalWavesText->text(); }
    // What SetHudContentVisible governs, in its order.
    std::vector<platform::GameObject*> Content() const {
        // The bullet counter is represented by its label's parent, because that object is the one
        // switched on and off.
        return {hud->_waveProgressBar->gameObject(), hud->_timerText->gameObject(), hud->_bossFightText->gameObject(),
                hud->_bulletCounterText->gameObject()->parent(), hud->_bossHealth->gameObject(), hud->_optionsButton.Get()};
    }
    // Reads each object's own flag, not whether its parents are active, so hiding the whole
    // display does not change the result. The flags keep the order of Content(), which makes two
    // snapshots comparable with ==.
    std::vector<bool> ActiveFlags() const {
        std::vector<bool> flags;
        for (auto* object : Content()) flags.push_back(object->activeSelf());
        return flags;
    }
    // Tasks and timelines move only inside Step(), so a status read without calling this shows
    // what happened in the call itself.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

}  // namespace

TEST_F(QuorvexHudScreenTest, TheFactoryCreatesTheDisplayActiveAndFindsTheJoystickAmongInactiveChildren) {
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
    EXPECT_EQ(screens->GetScreen<QuorvexHudScreen>(), hud);
    // The fixture's joystick starts on an inactive object, so a search limited to active children
    // would return null here.
    auto stick = hud->GetJoystick();
    ASSERT_NE(stick, nullptr);
    // The cast converts the fixture's component to the interface first, so both sides compare as
    // the same pointer type.
    EXPECT_EQ(stick.get(), static_cast<IJoystick*>(joystick));
    stick->SetActive(true);
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    ASSERT_NE(hud->GetWaveProgressBar(), nullptr);
}

TEST_F(QuorvexHudScreenTest, WaveLabelsWriteTheWaveAndTheTotalWithTheLockedTotalWinning) {
    hud->SetWaveText("Wave", 3, 10);
    EXPECT_EQ(CurrentWave(), "Wave 3");
    EXPECT_EQ(TotalWaves(), "/10");
    // The largest 32-bit int is the value for an endless level and is written as the infinity
    // sign, not as digits.
    hud->SetWaveText("Wave", 3, 2147483647);
    EXPECT_EQ(TotalWaves(), "/\u221E");

    hud->SetWaveText("Wave", 1, 10);
    // Locking rewrites the total at once, without waiting for the next SetWaveText.
    hud->LockTotalWavesDisplay(2147483647);
    EXPECT_EQ(TotalWaves(), "/\u221E");
    // While the lock holds, the wave number still changes from 1 to 4, but the passed total of 12
    // is ignored.
    hud->SetWaveText("Wave", 4, 12);
    EXPECT_EQ(CurrentWave(), "Wave 4");
    EXPECT_EQ(TotalWaves(), "/\u221E");
    // Unlocking does not restore an earlier total. The infinity sign stays until the next
    // SetWaveText writes 12.
    hud->UnlockTotalWavesDisplay();
    EXPECT_EQ(TotalWaves(), "/\u221E");
    hud->SetWaveText("Wave", 4, 12);
    EXPECT_EQ(TotalWaves(), "/12");
}

TEST_F(QuorvexHudScreenTest, ContentVisibilityHonoursTheHiddenLockAndLeavesJoystickWaveLabelsAndDeathScreen) {
    // Switched on up front so that the check near the end can show that hiding the content did not
    // touch it.
    joystick->gameObject()->SetActive(true);
    hud->SetHudContentVisible(true);
    for (bool active : ActiveFlags()) EXPECT_TRUE(active);

    hud->SetHudContentVisible(false);
    for (bool active : ActiveFlags()) EXPECT_FALSE(active);
    // Gives a mixed state, timer on and the other five off. A locked call that showed or hid
    // everything would change it, which an all-off state could not reveal in the hiding case.
    hud->_timerText->gameObject()->SetActive(true);
    hud->SetHudLockedHidden(true);
    // Taken after the lock is set, so the comparison covers only the SetHudContentVisible(true)
    // that follows.
    const auto before = ActiveFlags();
    hud->SetHudContentVisible(true);
    EXPECT_EQ(ActiveFlags(), before);
    // The lock blocks showing but not hiding: the timer, still on until now, goes off.
    hud->SetHudContentVisible(false);
    for (bool active : ActiveFlags()) EXPECT_FALSE(active);

    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    EXPECT_TRUE(hud->_currentWaveText->gameObject()->activeSelf());
    EXPECT_TRUE(hud->_totalWavesText->gameObject()->activeSelf());
    EXPECT_FALSE(hud->_deathScreen->activeSelf());
    // The lock keeps the content down, not the display as a whole.
    hud->SetHudVisible(false);
    EXPECT_FALSE(hud->IsShowing());
    hud->SetHudVisible(true);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_TRUE(hud->IsShowing());
}

TEST_F(QuorvexHudScreenTest, TheEntranceShowsTheDisplayAndACancelledOneStillEndsNormally) {
    hud->HideImmediate();
    EXPECT_FALSE(hud->IsShowing());
    auto played = hud->ShowAllAnimated({});
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    // Twenty frames must fall short of 0.5 s and forty must reach it, which holds for a step from
    // 1/80 s up to just under 1/40 s. A different default step would need other counts.
    Frames(20);
    EXPECT_EQ(played.Status(), TaskStatus::Pending) << "the 0.5 s entrance still plays";
    Frames(20);
    EXPECT_EQ(played.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(hud->IsShowing());

    hud->HideImmediate();
    platform::CancellationTokenSource source;
    auto cancelled = hud->ShowAllAnimated(source.Token());
    Frames(10);
    // Cancelling part way ends the task as Succeeded, not Canceled, and leaves the display active,
    // so a caller cannot tell from the status that the entrance was cut short.
    source.Cancel();
    Frames(2);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(hud->gameObject()->activeSelf());

    // Completes within the call, with no frame run, and leaves the object active. HideImmediate is
    // the call after which IsShowing() is false.
    auto hidden = hud->HideAllAnimated({});
    EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
}

TEST_F(QuorvexHudScreenTest, TheBossTitleShowsWithItsTimelineAndACancelledTitleOutLeavesItVisible) {
    auto in = hud->ShowBossFightTextAnimation({}, "Mega Slug");
    // Text and active flag are set before the first frame, so the title is already in place when
    // its timeline starts.
    EXPECT_EQ(hud->_bossFightText->text(), "Mega Slug");
    EXPECT_TRUE(hud->_bossFightText->gameObject()->activeSelf());
    Frames(20);
    EXPECT_EQ(in.Status(), TaskStatus::Pending);
    Frames(20);
    EXPECT_EQ(in.Status(), TaskStatus::Succeeded);

    platform::CancellationTokenSource source;
    auto outCancelled = hud->HideBossFightTextAnimation(source.Token());
    Frames(3);
    source.Cancel();
    Frames(2);
    // Unlike the entrance of the whole display, this task reports Canceled. The title is switched
    // off only when the timeline runs to its end, so a cancelled one stays visible.
    EXPECT_EQ(outCancelled.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(hud->_bossFightText->gameObject()->activeSelf());

    // A second attempt after the cancelled one must work from the state it left and finish the
    // hiding.
    auto out = hud->HideBossFightTextAnimation({});
    Frames(20);
    EXPECT_EQ(out.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(hud->_bossFightText->gameObject()->activeSelf());

    // Without timelines the title still comes and goes, at once.
    hud->_showBossFightAnimation = nullptr;
    // With both timelines gone there is nothing to wait for, so each status is read straight from
    // the returned task without a frame.
    hud->_hideBossFightAnimation = nullptr;
    EXPECT_EQ(hud->ShowBossFightTextAnimation({}, "Boss").Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(hud->_bossFightText->gameObject()->activeSelf());
    EXPECT_EQ(hud->HideBossFightTextAnimation({}).Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(hud->_bossFightText->gameObject()->activeSelf());
}

TEST_F(QuorvexHudScreenTest, WaveLabelsAndDeathScreenWaitOnGameTime) {
    // The labels go off inside the call, so the returned task can be dropped.
    hud->SetWaveLabelsVisible(false, {});
    EXPECT_FALSE(hud->_currentWaveText->gameObject()->activeSelf());
    EXPECT_FALSE(hud->_totalWavesText->gameObject()->activeSelf());

    // With time scale 0 the labels still become active at once, but sixty frames bring the task no
    // nearer its end. Back at scale 1, twenty frames finish it.
    runtime.SetTimeScale(0);
    auto shown = hud->SetWaveLabelsVisible(true, {});
    EXPECT_TRUE(hud->_currentWaveText->gameObject()->activeSelf());
    EXPECT_TRUE(hud->_totalWavesText->gameObject()->activeSelf());
    Frames(60);
    EXPECT_EQ(shown.Status(), TaskStatus::Pending) << "a paused level holds the wave counter's entrance";
    runtime.SetTimeScale(1);
    Frames(20);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);

    // The death overlay waits the asset the shared player holds (the 0.25 s wave counter here).
    auto death = hud->ShowDeathScreenAnimation({});
    EXPECT_TRUE(hud->_deathScreen->activeSelf());
    // Ten frames fall short of 0.25 s and twenty pass it, by the same default step as above.
    Frames(10);
    EXPECT_EQ(death.Status(), TaskStatus::Pending);
    Frames(10);
    EXPECT_EQ(death.Status(), TaskStatus::Succeeded);
    hud->HideDeathScreen();
    EXPECT_FALSE(hud->_deathScreen->activeSelf());
}

TEST_F(QuorvexHudScreenTest, TimerBulletCounterAndBossBarAreWrittenAsGiven) {
    hud->SetTimerText("01:05");
    EXPECT_EQ(hud->_timerText->text(), "01:05");
    EXPECT_TRUE(hud->IsTimerTextShowing());
    // Showing is judged by the object's active flag: the text is still "01:05" when the answer
    // turns false.
    hud->_timerText->gameObject()->SetActive(false);
    EXPECT_FALSE(hud->IsTimerTextShowing());

    auto* counter = hud->_bulletCounterText->gameObject()->parent();
    hud->EnableBulletCounterText();
    EXPECT_TRUE(counter->activeSelf());
    hud->SetBulletCounterText("7");
    EXPECT_EQ(hud->_bulletCounterText->text(), "7");
    hud->DisableBulletCounterText();
    EXPECT_FALSE(counter->activeSelf());

    hud->SetBossHealthProgressBar(50.0f, 200.0f);
    // The fill is 50 / 200 = 0.25 of a bar 700 wide, so the width is 175. The current value stays
    // the raw 50, not the fraction.
    EXPECT_NEAR(hud->_bossHealth->centerBar->sizeDelta.x, 0.25f * 700.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hud->_bossHealth->GetCurrentValue(), 50.0f);
}

TEST_F(QuorvexHudScreenTest, TheWaveBarAnswersForTheGlomiteWidgetWithItsDrawnFill) {
    auto bar = hud->GetWaveProgressBar();
    ASSERT_NE(bar, nullptr);
    // Progress 3 of 4 draws a fill of 0.75. No frame runs between the calls and the checks, so
    // both the fill and the later drop to zero must be immediate.
    bar->SetProgress(3.0f, 4);
    EXPECT_NEAR(bar->GetCurrentFill(), 0.75f, 1e-4f);
    bar->SetAnimationToZero(4.0f);
    EXPECT_NEAR(bar->GetCurrentFill(), 0.0f, 1e-4f);
    EXPECT_FALSE(bar->IsProgressBarActive());
}

}  // namespace quorvex::tests::QuorvexHudScreenTest
