#include "App/Boot/BootScreen.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace {

// Frames of 0.1 s until the main scene activates, at most 200.
int FramesUntilActivated(platform::Runtime& runtime, BootScreen& boot) {
    int frames = 0;
    while (!boot.HasActivated() && frames < 200) {
        runtime.Step(0.1);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(BootScreen, WaitsTheIntroInGameTimeThenOneSecondOfRealTime) {
    struct Case {
        float introLength;
        float timeScale;
        int minFrames;
        int maxFrames;
    };
    // An intro of 0 still waits the second; half speed doubles the intro but not the second.
    for (const Case& c : {Case{0.0f, 1.0f, 10, 12}, Case{2.0f, 1.0f, 30, 32}, Case{2.0f, 0.5f, 50, 52}}) {
        SCOPED_TRACE(c.introLength);
        platform::Runtime runtime;
        runtime.SetTimeScale(c.timeScale);
        int activations = 0;
        BootScreen boot([&] { ++activations; });
        boot.Play(c.introLength);
        const int frames = FramesUntilActivated(runtime, boot);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(activations, 1);
    }
}

TEST(BootScreen, AStoppedClockHoldsTheIntroAndDestroyingTheScreenNeverActivates) {
    platform::Runtime runtime;
    runtime.SetTimeScale(0);
    int activations = 0;
    {
        BootScreen boot([&] { ++activations; });
        boot.Play(1.0f);
        EXPECT_EQ(FramesUntilActivated(runtime, boot), 200);
    }
    runtime.SetTimeScale(1);
    for (int i = 0; i < 40; ++i) runtime.Step(0.1);
    EXPECT_EQ(activations, 0);
}
