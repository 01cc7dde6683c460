/*
 * Checks the values ScoreCountUp writes, when it writes them and how it rounds. Count hands each
 * value to a callback that the fixture stores, and StepValue is also called directly for the
 * rounding cases. Frames of 10 ms make the 40 ms pace countable.
 */
#include "UI/Counters/ScoreCountUp.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

using namespace quorvex;
namespace quorvex::tests::ScoreCountUpTest {

using platform::TaskStatus;

namespace {

// Steps of 10 ms, so one count step of 40 ms takes four frames.
struct ScoreCountUpTest : ::testing::Test {
    platform::Runtime runtime;
    std::vector<int32_t> written;

    platform::Task<> Count(int32_t from, int32_t to, int32_t steps, platform::CancellationToken token = {}) {
        return ScoreCountUp::Count(from, to, steps, [this](int32_t value) { written.push_back(value); }, token);
    }
    int FramesUntilDone(const platform::Task<>& task) {
        int frames = 0;
        // Stops after 1000 frames, so a stuck count fails the frame check instead of looping for
        // ever.
        while (task.Status() == TaskStatus::Pending && frames < 1000) {
            runtime.Step(0.01);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(ScoreCountUpTest, TheEasedStepsFromZeroToAHundredForBothStepCounts) {
    struct Case {
        int32_t steps;
        std::vector<int32_t> values;
    };
    // The values fit an ease-out cubic: step 1 of 20 is 1 - 0.95³ = 0.1426, written as 14. Steps 0
    // to 20 give 21 values and the target is written once more, which makes 22.
    const Case cases[] = {
        {20, {0, 14, 27, 39, 49, 58, 66, 73, 78, 83, 88, 91, 94, 96, 97, 98, 99, 100, 100, 100, 100, 100}},
        {25, {0, 12, 22, 32, 41, 49, 56, 63, 69, 74, 78, 82, 86, 89, 91, 94, 95, 97, 98, 99, 99, 100, 100, 100, 100, 100,
              100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        written.clear();
        auto count = Count(0, 100, c.steps);
        // The first step is written at once, the rest 40 ms apart.
        EXPECT_EQ(written, std::vector<int32_t>{0});
        EXPECT_EQ(FramesUntilDone(count), 4 * c.steps);
        EXPECT_EQ(count.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(written, c.values);
    }
}

TEST_F(ScoreCountUpTest, HalvesGoToTheEvenNeighbourAndTheEndsAreExact) {
    // Step 10 of 20 is eased to 0.875 exactly: 3.5 and 10.5 are halves.
    EXPECT_EQ(ScoreCountUp::StepValue(0, 4, 10, 20), 4);
    // 12 × 0.875 = 10.5 goes down to 10, where rounding halves up would give 11.
    EXPECT_EQ(ScoreCountUp::StepValue(0, 12, 10, 20), 10);
    EXPECT_EQ(ScoreCountUp::StepValue(1350, 1550, 0, 20), 1350);
    EXPECT_EQ(ScoreCountUp::StepValue(1350, 1550, 20, 20), 1550);
    // Counting down uses the same easing: 100 - 14.26 = 85.74, rounded to 86.
    EXPECT_EQ(ScoreCountUp::StepValue(100, 0, 1, 20), 86);
}

TEST_F(ScoreCountUpTest, RunsOnTheUnscaledClockAndACancelledCountLandsOnItsTarget) {
    runtime.SetTimeScale(0);
    auto paused = Count(0, 100, 20);
    // 20 steps of four frames, the same as without a pause.
    EXPECT_EQ(FramesUntilDone(paused), 80);

    written.clear();
    platform::CancellationTokenSource source;
    auto cut = Count(0, 100, 20, source.Token());
    // Nine frames cover the writes at frames 0, 4 and 8. After the cancel the next frame writes
    // 100 straight away, skipping the steps between.
    for (int i = 0; i < 9; ++i) runtime.Step(0.01);
    source.Cancel();
    runtime.Step(0.01);
    EXPECT_EQ(cut.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(written, (std::vector<int32_t>{0, 14, 27, 100}));
}

}  // namespace quorvex::tests::ScoreCountUpTest
