#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include "platform/tasks/Tasks.h"

namespace quorvex::tests::RuntimeTest {

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int64_t FrameUs = 16667;

}  // namespace

// A run that carries on from another run's clocks reads them as that run would have, and its own
// frames add to them from there.
TEST(RuntimeCarryOnFrom, TheClocksGoOnFromTheCarriedValues) {
    platform::Runtime runtime;
    for (int i = 0; i < 3; ++i) runtime.Step(Frame);
    runtime.ResetSceneLoadTime();
    runtime.Step(Frame);
    const int64_t sinceLoad = runtime.timeMicros() - 3 * FrameUs;
    ASSERT_EQ(sinceLoad, FrameUs);

    ASSERT_TRUE(runtime.CarryOnFrom(5000, 60000000, 90000000));
    EXPECT_EQ(runtime.frameCount(), 5000);
    EXPECT_EQ(runtime.timeMicros(), 60000000);
    EXPECT_EQ(runtime.unscaledTimeMicros(), 90000000);
    EXPECT_FLOAT_EQ(runtime.timeSinceSceneLoad(), static_cast<float>(FrameUs) / 1e6f);
    EXPECT_FLOAT_EQ(runtime.realTimeSinceStart(), 90.0f);

    runtime.Step(Frame);
    EXPECT_EQ(runtime.frameCount(), 5001);
    EXPECT_EQ(runtime.timeMicros(), 60000000 + FrameUs);
    EXPECT_EQ(runtime.unscaledTimeMicros(), 90000000 + FrameUs);
    EXPECT_FLOAT_EQ(runtime.timeSinceSceneLoad(), static_cast<float>(2 * FrameUs) / 1e6f);
}

// A run may carry on from clocks behind its own (a level played again whose start-up here took
// longer than there): the clocks go back, and a negative value changes nothing.
TEST(RuntimeCarryOnFrom, TheClocksMayGoBackButNotBelowZero) {
    platform::Runtime runtime;
    for (int i = 0; i < 10; ++i) runtime.Step(Frame);
    ASSERT_TRUE(runtime.CarryOnFrom(4, 2 * FrameUs, 3 * FrameUs));
    runtime.Step(Frame);
    EXPECT_EQ(runtime.frameCount(), 5);
    EXPECT_EQ(runtime.timeMicros(), 3 * FrameUs);
    EXPECT_EQ(runtime.unscaledTimeMicros(), 4 * FrameUs);

    struct Case {
        const char* what;
        int32_t frame;
        int64_t time;
        int64_t unscaled;
    };
    const Case cases[] = {
        {"frame", -1, 10000000, 10000000},
        {"time", 100, -1, 10000000},
        {"unscaled time", 100, 10000000, -1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runtime.CarryOnFrom(c.frame, c.time, c.unscaled)) << c.what;
        EXPECT_EQ(runtime.frameCount(), 5) << c.what;
        EXPECT_EQ(runtime.timeMicros(), 3 * FrameUs) << c.what;
        EXPECT_EQ(runtime.unscaledTimeMicros(), 4 * FrameUs) << c.what;
    }
}

// A frame wait under way still takes the frames it asked for, however far the clocks moved,
// forth or back.
TEST(RuntimeCarryOnFrom, AFrameWaitKeepsItsDistance) {
    for (const int32_t to : {1000, 2, 0}) {
        platform::Runtime runtime;
        for (int i = 0; i < 5; ++i) runtime.Step(Frame);
        platform::Task<> wait = platform::AsTask(platform::DelayFrame(10));
        runtime.Step(Frame);
        runtime.Step(Frame);
        ASSERT_TRUE(runtime.CarryOnFrom(to, int64_t{to} * FrameUs, int64_t{to} * FrameUs));
        int steps = 0;
        while (!wait.IsCompleted() && steps < 20) {
            runtime.Step(Frame);
            ++steps;
        }
        EXPECT_TRUE(wait.IsCompleted()) << to;
        EXPECT_EQ(steps, 8) << to;
        EXPECT_EQ(runtime.frameCount(), to + 8) << to;
    }
}

}  // namespace quorvex::tests::RuntimeTest
