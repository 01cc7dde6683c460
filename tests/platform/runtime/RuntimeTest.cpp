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

// Clocks never run back: waits and objects that noted a frame would wait for it again.
TEST(RuntimeCarryOnFrom, AClockBehindTheCurrentOneChangesNothing) {
    struct Case {
        const char* what;
        int32_t frame;
        int64_t time;
        int64_t unscaled;
    };
    const Case cases[] = {
        {"frame", 9, 10000000, 10000000},
        {"time", 100, 0, 10000000},
        {"unscaled time", 100, 10000000, 0},
    };
    for (const Case& c : cases) {
        platform::Runtime runtime;
        for (int i = 0; i < 10; ++i) runtime.Step(Frame);
        EXPECT_FALSE(runtime.CarryOnFrom(c.frame, c.time, c.unscaled)) << c.what;
        EXPECT_EQ(runtime.frameCount(), 10) << c.what;
        EXPECT_EQ(runtime.timeMicros(), 10 * FrameUs) << c.what;
        EXPECT_EQ(runtime.unscaledTimeMicros(), 10 * FrameUs) << c.what;
    }
    platform::Runtime same;
    same.Step(Frame);
    EXPECT_TRUE(same.CarryOnFrom(same.frameCount(), same.timeMicros(), same.unscaledTimeMicros()));
}

// A frame wait under way still takes the frames it asked for, however far the clocks moved.
TEST(RuntimeCarryOnFrom, AFrameWaitKeepsItsDistance) {
    platform::Runtime runtime;
    runtime.Step(Frame);
    platform::Task<> wait = platform::AsTask(platform::DelayFrame(10));
    runtime.Step(Frame);
    runtime.Step(Frame);
    ASSERT_TRUE(runtime.CarryOnFrom(1000, 1000 * FrameUs, 1000 * FrameUs));
    int steps = 0;
    while (!wait.IsCompleted() && steps < 20) {
        runtime.Step(Frame);
        ++steps;
    }
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(runtime.frameCount(), 1008);
}

}  // namespace quorvex::tests::RuntimeTest
