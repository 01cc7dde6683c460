/*
 * Drives a TimeWatcher from three hand-moved sources and compares the log lines it writes. Frame
 * gaps follow the fake clock, elapsed times follow the monotonicMs field, and frame numbers follow
 * runtime.Step, so a test moves just the source it needs. Frame numbers count from 0 at the first
 * MonitorFrameTime call; before it the frame count is -1.
 */
#include "Game/TimeSystem/TimeWatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/compat/FakeClock.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::TimeWatcherTest {

using platform::TimeSpan;

namespace {

class TimeWatcherTest : public ::testing::Test {
protected:
    std::vector<std::string> Info() const { return log.Messages(LogLevel::Information); }

    platform::Runtime runtime;
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Declared before watcher, since members are initialised in order and the lambda given to
    // watcher reads this field.
    double monotonicMs = 1000;
    TimeWatcher watcher{clock, [this] { return monotonicMs; }};
    GameLoggerCapture log;
};

TEST_F(TimeWatcherTest, FrameGapsAreReportedByLength) {
    struct Case {
        double seconds;
        LogLevel level;
        std::string line;
    };
    const std::vector<Case> cases = {
        {0.1, LogLevel::Information, ""},
        {0.3, LogLevel::Information, "Time service: Frame 0 duration 0.3s"},
        {5.0, LogLevel::Warning, "Time service: Frame 0 duration 5s (ANR warning)"},
    };
    // This call gives the first case a moment to measure from; whatever it logs is cleared before
    // the case is checked.
    watcher.MonitorFrameTime();
    for (const auto& c : cases) {
        log.Clear();
        // Each gap counts from the preceding MonitorFrameTime call, so the last case reports 5 s
        // and not the 5.4 s run up over all cases. The runtime is never stepped, which keeps the
        // frame number at 0.
        clock->Advance(TimeSpan::FromSeconds(c.seconds));
        watcher.MonitorFrameTime();
        const auto lines = log.Messages(c.level);
        // A short gap must leave the log empty at all levels, not just at c.level.
        if (c.line.empty()) EXPECT_TRUE(log.Lines().empty()) << c.seconds;
        else EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.seconds;
    }
}

TEST_F(TimeWatcherTest, RestartedTimerIsTimedFromItsLastStartWithFrames) {
    EXPECT_EQ(watcher.GetFrameCount(), -1);
    watcher.MonitorFrameTime();
    runtime.Step();
    watcher.StartTimer("META");
    monotonicMs += 500;
    runtime.Step();
    // The second start replaces the first: the line shows 120 ms from frame 2, not 620 ms from
    // frame 1.
    watcher.StartTimer("META");
    monotonicMs += 120.7;
    runtime.Step();
    runtime.Step();
    watcher.StopTimer("META", "x");
    // The first stop removed the timer, so this one writes nothing. The fraction of 120.7 is cut
    // off, not rounded.
    watcher.StopTimer("META", "x");
    EXPECT_EQ(Info(), std::vector<std::string>{"Time service: Transition META->x elapsed 120 ms  [#2->4]"});
}

TEST_F(TimeWatcherTest, TickKeepsAccumulatingUnlessRestarted) {
    watcher.MonitorFrameTime();
    watcher.StartTimer("APP");
    monotonicMs += 100;
    runtime.Step();
    watcher.TickTimer("APP", "a", false);
    monotonicMs += 50;
    // The tick before passed false and left the start alone, hence 100 + 50 = 150 ms, still from
    // frame 0. Passing true restarts the timer after its line is written, so the next tick shows
    // 30 ms from frame 1.
    watcher.TickTimer("APP", "b", true);
    monotonicMs += 30;
    runtime.Step();
    watcher.TickTimer("APP", "c", false);
    // An unknown timer name is ignored without a line.
    watcher.TickTimer("none", "d", false);
    EXPECT_EQ(Info(), (std::vector<std::string>{"Time service: Transition APP->a elapsed 100 ms  [#0->1]",
                                                 "Time service: Transition APP->b elapsed 150 ms  [#0->1]",
                                                 "Time service: Transition APP->c elapsed 30 ms  [#1->2]"}));
}

TEST_F(TimeWatcherTest, StopAllWritesOneLinePerTimerAndEmptiesTheMap) {
    watcher.StopAllTimers("y");
    EXPECT_TRUE(log.Lines().empty());
    for (const char* name : {TimeWatcher::TIMER_APP, TimeWatcher::TIMER_META, TimeWatcher::TIMER_QUORVEX})
        watcher.StartTimer(name);
    watcher.StopAllTimers("y");
    EXPECT_EQ(Info().size(), 3u);
    log.Clear();
    watcher.StopAllTimers("y");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimeWatcherTest, WorkerThreadSeesNoFrameNumber) {
    watcher.MonitorFrameTime();
    runtime.Step();
    watcher.StartTimer("META");
    // The start frame was stored on the main thread as 1; the end frame is looked up on the worker
    // and comes out as -1.
    std::thread worker([this] { watcher.StopTimer("META", "w"); });
    worker.join();
    EXPECT_EQ(Info(), std::vector<std::string>{"Time service: Transition META->w elapsed 0 ms  [#1->-1]"});
}

}  // namespace

}  // namespace quorvex::tests::TimeWatcherTest
