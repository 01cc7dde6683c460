/*
 * Tests the level timer against a fake clock, so that time passes when a test moves it. The timer
 * exposes a reference instant in milliseconds, and the elapsed seconds are the distance from it to
 * the present; saved seconds and manual shifts show up as moves of that instant. A loop writes the
 * text to the screen as the runtime steps, falls silent while the timer is stopped and ends when
 * the level token is cancelled.
 */
#include "Level/Run/TimerSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "LevelFakes.h"

using namespace quorvex;
namespace quorvex::tests::TimerSystemTest {

using platform::TimeSpan;

namespace {

class TimerSystemTest : public ::testing::Test {
protected:
    TimerSystemTest() { timer->Inject(hud); }
    // Cancels and then steps once, so that the tick loops can finish while the clock, the screen
    // and the token source still exist.
    ~TimerSystemTest() override { levelCts.Cancel(); runtime.Step(); }

    // The clock moves before the step, so a tick that runs in the step already sees the new time.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        runtime.Step();
    }
    int64_t NowMs() const { return clock->UtcNow().ToUnixMilliseconds(); }

    platform::Runtime runtime;
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Declared after the clock it takes, and therefore undone before the fixture lets go of that
    // clock.
    platform::Clock::Override clockOverride{clock};
    std::shared_ptr<levelfakes::FakeHudScreen> hud = std::make_shared<levelfakes::FakeHudScreen>();
    std::shared_ptr<TimerSystem> timer = std::make_shared<TimerSystem>();
    platform::CancellationTokenSource levelCts;
};

TEST_F(TimerSystemTest, StartShowsTheSavedSecondsAtOnceAndCountsOnFromThem) {
    struct Case {
        int32_t savedSeconds;
        const char* atStart;
        const char* oneSecondLater;
    };
    for (const Case& c : {Case{0, "00:00", "00:01"}, Case{65, "01:05", "01:06"}}) {
        // A new timer and screen for each case keep texts written for the previous case out of
        // this one.
        auto fresh = std::make_shared<TimerSystem>();
        auto display = std::make_shared<levelfakes::FakeHudScreen>();
        fresh->Inject(display);
        fresh->StartTimer(c.savedSeconds, levelCts.Token());
        EXPECT_EQ(display->LastTimerText(), c.atStart);
        EXPECT_EQ(fresh->GetTimerState(), TimerSystem::TimerState::Playing);
        Wait(1);
        EXPECT_EQ(display->LastTimerText(), c.oneSecondLater) << c.savedSeconds;
        EXPECT_EQ(fresh->GetCurrentTimeInSeconds(), c.savedSeconds + 1);
    }
}

TEST_F(TimerSystemTest, StoppedSpanIsCutOutFromTheFirstStop) {
    timer->StartTimer(0, levelCts.Token());
    Wait(70);
    EXPECT_EQ(hud->LastTimerText(), "01:10");
    timer->StopTimer();
    EXPECT_TRUE(timer->IsBossScreenActive());
    // The number of texts written so far shows whether the loop stays silent, which the last text
    // alone could not, as it might be rewritten unchanged.
    const auto written = hud->timerTexts.size();
    Wait(15);
    timer->StopTimer();
    Wait(15);
    EXPECT_EQ(hud->timerTexts.size(), written);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 70);

    // The stop lasted 15 + 15 = 30 s, and the full 30 s are cut out, so the timer resumes at 70.
    // Had the second stop replaced the first, only 15 s would be cut and it would read 85.
    EXPECT_EQ(timer->PlayTimer(levelCts.Token()).Status(), platform::TaskStatus::Succeeded);
    runtime.Step();
    EXPECT_EQ(hud->LastTimerText(), "01:10");
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 70);
    Wait(1);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 71);
    EXPECT_FALSE(timer->IsBossScreenActive());
}

TEST_F(TimerSystemTest, ResumeWhileRunningOnlySetsPlayingAndWithoutHudChangesNothing) {
    timer->StartTimer(5, levelCts.Token());
    const int64_t reference = timer->GetCurrentTime();
    Wait(3);
    EXPECT_EQ(timer->PlayTimer(levelCts.Token()).Status(), platform::TaskStatus::Succeeded);
    // The timer was not stopped, so there is no span to cut out and the reference stays where the
    // start put it.
    EXPECT_EQ(timer->GetCurrentTime(), reference);

    TimerSystem bare;
    bare.StopTimer();
    EXPECT_EQ(bare.PlayTimer(levelCts.Token()).Status(), platform::TaskStatus::Succeeded);
    // Without a screen the resume still completes successfully, but the state stays as the stop
    // left it.
    EXPECT_EQ(bare.GetTimerState(), TimerSystem::TimerState::Stopped);
}

TEST_F(TimerSystemTest, LevelTimeRequestAnswersTheReferenceInstant) {
    const int64_t t0 = NowMs();
    timer->StartTimer(35, levelCts.Token());
    Wait(2);
    // The answer is an instant, not a duration: 35 saved seconds put it 35,000 ms before the
    // start, and the 2 s waited since do not move it.
    EXPECT_EQ(timer->Invoke(GetCurrentLevelTimeRequest{}).currentLevelTime, t0 - 35'000);
}

TEST_F(TimerSystemTest, TextsAndMinutes) {
    timer->StartTimer(179, levelCts.Token());
    // Minutes are rounded down: 179 s is 2 min 59 s and gives 2.
    EXPECT_EQ(timer->RoundToMinuteFromCurrentTime(), 2);
    // Waiting 6000 - 179 s brings the total to 100 minutes. Minutes do not roll over into hours
    // and may take three digits.
    Wait(100 * 60 - 179);
    EXPECT_EQ(hud->LastTimerText(), "100:00");
    EXPECT_EQ(timer->FormatSecondsToTimerText(599), "09:59");
    EXPECT_EQ(timer->FormatSecondsToTimerText(123 * 60 + 4), "123:04");
}

TEST_F(TimerSystemTest, ReferenceMovesByTheGivenAmount) {
    timer->StartTimer(0, levelCts.Token());
    const int64_t reference = timer->GetCurrentTime();
    // True moves the reference back, which adds elapsed time, and false moves it forward: -5000 +
    // 2000 leaves -3000. Setting a value then replaces those shifts with 42 s before the present.
    timer->AddTimerValueDifference(5000, true);
    EXPECT_EQ(timer->GetCurrentTime(), reference - 5000);
    timer->AddTimerValueDifference(2000, false);
    EXPECT_EQ(timer->GetCurrentTime(), reference - 3000);
    timer->SetTimerToSelectedValue(42);
    EXPECT_EQ(timer->GetCurrentTime(), NowMs() - 42'000);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 42);
}

TEST_F(TimerSystemTest, CancelledLevelEndsTheTickLoop) {
    timer->StartTimer(0, levelCts.Token());
    levelCts.Cancel();
    // The step lets the loop notice the cancellation before the texts are counted.
    runtime.Step();
    const auto written = hud->timerTexts.size();
    Wait(5);
    EXPECT_EQ(hud->timerTexts.size(), written);
}

}  // namespace

}  // namespace quorvex::tests::TimerSystemTest
