/*
 * Steps a simulated engine clock by hand and checks how the gameplay clock relates to it. A freeze
 * makes gameplay time fall behind engine time for good, while a time scale of 0 holds it without
 * any freeze being recorded.
 */
#include "Level/Run/GameplayFreezeService.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::GameplayFreezeServiceTest {

namespace {

class GameplayFreezeServiceTest : public ::testing::Test {
protected:
    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count: 1.5 s gives 15.5, cut to 15
        // steps.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) runtime.Step(0.1);
    }

    platform::Runtime runtime;
    GameplayFreezeService service;
};

TEST_F(GameplayFreezeServiceTest, FreezeHoldsTheClockAndLeavesItBehindEngineTime) {
    Seconds(2);
    service.Freeze();
    const float atFreeze = service.GetGameplayTime();
    Seconds(1.5);
    // Freezing twice must keep the first freeze's start, and one Unfreeze must end both.
    service.Freeze();
    Seconds(1.5);
    EXPECT_TRUE(service.IsFrozen());
    EXPECT_FLOAT_EQ(service.GetGameplayTime(), atFreeze);
    EXPECT_EQ(service.GetGameplayDeltaTime(), 0.0f);

    service.Unfreeze();
    service.Unfreeze();
    Seconds(1);
    // Engine time is 2 + 1.5 + 1.5 + 1 = 6 s and gameplay time 2 + 1 = 3 s, so the gap is 3.
    EXPECT_NEAR(runtime.time() - service.GetGameplayTime(), 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(service.GetGameplayDeltaTime(), runtime.deltaTime());
}

TEST_F(GameplayFreezeServiceTest, PauseHoldsTheClockWithoutBookkeeping) {
    Seconds(1);
    runtime.SetTimeScale(0);
    const float atPause = service.GetGameplayTime();
    Seconds(2);
    EXPECT_FLOAT_EQ(service.GetGameplayTime(), atPause);
    EXPECT_EQ(service.GetGameplayDeltaTime(), 0.0f);
    EXPECT_FALSE(service.IsFrozen());
}

}  // namespace

}  // namespace quorvex::tests::GameplayFreezeServiceTest
