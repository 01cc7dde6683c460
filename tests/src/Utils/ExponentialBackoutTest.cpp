/*
 * Checks a retry delay that doubles up to a cap, first as plain numbers and then as real waits.
 * Each completed wait counts as one attempt, so repeated calls walk through the sequence until a
 * reset. Waits are driven by stepping the runtime and measured on its unscaled clock.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "Utils/ExponentialBackout.h"

using namespace quorvex;

TEST(ExponentialBackout, CooldownDoublesUpToTheCapWhileAttemptsKeepCounting) {
    auto backout = ExponentialBackout::DefaultForDownload();
    EXPECT_TRUE(backout.IsFirstAttempt());
    // Attempt 6 reaches 32 and later attempts stay there, while the attempt number goes on rising.
    const float cooldowns[] = {0.5f, 1, 2, 4, 8, 16, 32, 32, 32};
    for (int attempt = 0; attempt < 9; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(backout.GetCurrentAttempt(), attempt);
        EXPECT_EQ(backout.GetRetryCooldown(), cooldowns[attempt]);
        backout.NextAttempt();
    }
    EXPECT_FALSE(backout.IsFirstAttempt());
    backout.Reset();
    EXPECT_TRUE(backout.IsFirstAttempt());
    // A third is 3 to the power -1, just as the 0.5 that starts the table is 2 to the power -1.
    EXPECT_EQ(ExponentialBackout(3.0f, 2).GetRetryCooldown(), 1.0f / 3.0f);
}

TEST(ExponentialBackout, WaitsTheSequenceInRealTimeEvenWhilePaused) {
    platform::Runtime runtime;
    runtime.SetTimeScale(0);
    auto backout = ExponentialBackout::DefaultForAnalytics();
    // The first attempt does not wait at all.
    const double waits[] = {0, 1, 2, 4, 8, 16, 32, 32};
    for (double expected : waits) {
        // Steps of 0.25 s divide each expected wait evenly, so the elapsed time can be compared
        // exactly.
        const int64_t start = runtime.unscaledTimeMicros();
        auto wait = backout.WaitUntilCooldownIfNeeded({});
        while (!wait.IsCompleted()) runtime.Step(0.25);
        EXPECT_EQ((runtime.unscaledTimeMicros() - start) / 1e6, expected);
    }
    EXPECT_EQ(backout.GetCurrentAttempt(), 8);

    backout.Reset();
    EXPECT_TRUE(backout.WaitUntilCooldownIfNeeded({}).IsCompleted());
    EXPECT_EQ(backout.GetCurrentAttempt(), 1);
}

TEST(ExponentialBackout, CancelledWaitCountsNothing) {
    platform::Runtime runtime;
    std::optional<ExponentialBackout> backout = ExponentialBackout::DefaultForDownload();
    // Moves past the attempt that has no wait, so the next call stays pending for one second.
    backout->NextAttempt();
    platform::CancellationTokenSource source;
    auto wait = backout->WaitUntilCooldownIfNeeded(source.Token());
    runtime.Step(0.25);
    source.Cancel();
    runtime.Step(0.25);
    EXPECT_EQ(wait.Status(), platform::TaskStatus::Canceled);
    EXPECT_EQ(backout->GetCurrentAttempt(), 1);
    EXPECT_EQ(backout->GetRetryCooldown(), 1.0f);

    // The owner may let go of the back-off while a wait is pending.
    auto pending = backout->WaitUntilCooldownIfNeeded({});
    // Destroys the back-off itself, so the pending wait must finish without reading it again.
    backout.reset();
    EXPECT_TRUE(runtime.RunUntil([&] { return pending.IsCompleted(); }, 10, 0.25));
}
