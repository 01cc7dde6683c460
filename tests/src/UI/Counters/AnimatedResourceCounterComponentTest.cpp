/*
 * Checks how AnimatedResourceCounterComponent counts a label from one amount to another, using a
 * formatter that records every amount drawn. The logic value takes the target as soon as a count
 * starts, while the shown value follows in steps as the runtime advances. Tests therefore compare
 * the recorded amounts, the label and the number of frames. They also cover the ways a count ends
 * early: a newer count, a cancelled token, a direct SetValue or a destroyed object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UI/Counters/AnimatedResourceCounterComponent.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::AnimatedResourceCounterComponentTest {

using platform::TaskStatus;

namespace {

// Writes "<type>:<format>:<amount>" and keeps every amount it was asked for, in order.
struct RecordingFormatter : AnimatedResourceCounterComponent::FormatHandler {
    std::vector<int64_t> shown;
    ResourceFormatResponse Invoke(const ResourceFormatRequest& request) override {
        // Holds for each amount the counter draws, whichever method asked for it.
        EXPECT_TRUE(request.withPrefix);
        shown.push_back(request.amount);
        return {std::to_string(static_cast<int>(request.type)) + ":" + std::to_string(static_cast<int>(request.formatType)) +
                ":" + std::to_string(request.amount)};
    }
};

// A coins counter stepped at 0.01 s, so a step delay of d takes d / 0.01 frames.
struct CounterTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<RecordingFormatter> formatter = std::make_shared<RecordingFormatter>();
    platform::GameObject* object = platform::GameObject::Create("Coins");
    AnimatedResourceCounterComponent* counter = object->AddComponent<AnimatedResourceCounterComponent>();

    CounterTest() {
        counter->Inject(formatter);
        counter->InjectComponents(nullptr, object->AddComponent<platform::TextLabel>());
        // Type 1 is the leading "1" in every expected label, such as "1:0:500".
        counter->_resourceType = static_cast<ResourceType>(1);
    }
    std::string label() const { return counter->_label.Get()->text(); }
    // The limit of 1000 frames ends the loop if a count never completes; the status or frame
    // checks then fail.
    int FramesUntilDone(const platform::Task<>& task) {
        int frames = 0;
        while (!task.IsCompleted() && frames < 1000) {
            runtime.Step(0.01);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(CounterTest, CountsInPacedStepsAndLandsExactlyOnTheTarget) {
    struct Case {
        int64_t from;
        int64_t to;
        float seconds;
        int64_t firstStep;
        size_t steps;
        int framesPerStep;
    };
    // The first step is truncated: 1000 over 75 steps is 13.33, so 13 is added each time and 975
    // is reached before the final jump to 1000. In the second case 16 steps of 3 reach 48, then 50
    // is shown. In the third the tenth step already shows 40, and the target is drawn once more.
    const Case cases[] = {
        {0, 1000, 0.75f, 13, 75, 1},  // pace capped at 100: 0.01 s per step
        {0, 50, 1.0f, 3, 16, 6},      // 0.1 - (40/90)·0.09 = 0.06 s per step
        {100, 40, 1.0f, -6, 10, 10},  // a decrease paces as 10: 0.1 s per step
    };
    for (const auto& c : cases) {
        counter->SetValue(c.from);
        // SetValue draws too, so its amount is dropped before the count begins.
        formatter->shown.clear();
        auto count = counter->AnimateValue(c.to, c.seconds, {});
        // Already the target before any frame has run; only the shown amount lags behind.
        EXPECT_EQ(counter->logicValue(), c.to);
        const int frames = FramesUntilDone(count);
        EXPECT_EQ(count.Status(), TaskStatus::Succeeded);
        // One entry more than the steps, for the closing draw of the target. ASSERT stops here on
        // a wrong size, so the loop below cannot read past the end.
        ASSERT_EQ(formatter->shown.size(), c.steps + 1) << c.to;
        for (size_t i = 0; i < c.steps; ++i) {
            EXPECT_EQ(formatter->shown[i], c.from + c.firstStep * static_cast<int64_t>(i + 1)) << c.to << " step " << i;
        }
        EXPECT_EQ(formatter->shown.back(), c.to);
        EXPECT_EQ(label(), "1:0:" + std::to_string(c.to));
        // The first step is drawn by the call itself and a delay follows each step, so 16 steps of
        // 6 frames take 96 frames. The target is drawn in that last frame.
        EXPECT_EQ(frames, static_cast<int>(c.steps) * c.framesPerStep) << c.to;
    }
}

TEST_F(CounterTest, NoDurationOrNoChangeShowsTheTargetAtOnce) {
    counter->SetValueAndFormat(5, static_cast<ResourceFormatType>(2));
    EXPECT_EQ(label(), "1:2:5");
    formatter->shown.clear();
    // The value is already 5, so the duration of 1 s is not waited for.
    auto same = counter->AnimateValue(5, 1.0f, {});
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_TRUE(formatter->shown.empty()) << "nothing redrawn";
    auto instant = counter->AnimateValue(80, 0.0f, {});
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_EQ(formatter->shown, std::vector<int64_t>{80});
    EXPECT_EQ(counter->currentAnimatedValue(), 80);
}

TEST_F(CounterTest, ASecondCountTakesOverAndTheFirstJumpsToItsTarget) {
    counter->SetValue(0);
    auto first = counter->AnimateValue(50, 1.0f, {});
    // 50 over 1 s gives one step per 6 frames: draws at frames 0, 6 and 12, so 13 frames show 3, 6
    // and 9.
    for (int i = 0; i < 13; ++i) runtime.Step(0.01);
    const int64_t shownWhenSecondBegan = counter->currentAnimatedValue();
    EXPECT_EQ(shownWhenSecondBegan, 9) << "three steps of 3 shown";
    auto second = counter->AnimateValue(500, 0.5f, {});
    // 491 to go at 0.01 s per step over 0.5 s: steps of 9.82, truncated to 9.
    EXPECT_EQ(counter->currentAnimatedValue(), shownWhenSecondBegan + 9) << "the second starts from the shown value";
    // The first count ends normally after losing its turn, and its end must not disturb the
    // second, which still lands on 500.
    FramesUntilDone(first);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    FramesUntilDone(second);
    EXPECT_EQ(counter->currentAnimatedValue(), 500);
    EXPECT_EQ(label(), "1:0:500");
}

TEST_F(CounterTest, CancellingOrJumpingEndsTheCountOnTheLogicValue) {
    counter->SetValue(0);
    platform::CancellationTokenSource source;
    auto cancelled = counter->AnimateValue(100, 1.0f, source.Token());
    runtime.Step(0.01);
    // The count notices the token in the next frame, jumps to 100 and succeeds, so the label never
    // stays on a partial amount.
    source.Cancel();
    runtime.Step(0.01);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(label(), "1:0:100");

    auto jumped = counter->AnimateValue(0, 1.0f, {});
    runtime.Step(0.01);
    // The running count was heading for 0. It must end on the new logic value 7 and not write its
    // old target over it.
    counter->SetValue(7);
    FramesUntilDone(jumped);
    EXPECT_EQ(counter->currentAnimatedValue(), 7);
    EXPECT_EQ(label(), "1:0:7");
}

TEST_F(CounterTest, MissingPartsFailAndADestroyedCounterIgnoresCounts) {
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<AnimatedResourceCounterComponent>();
    EXPECT_THROW(bare->SetValue(1), platform::NullReferenceException);
    // With the label in place the formatter is the part still lacking, so each of the two parts is
    // shown to be required.
    bare->InjectComponents(nullptr, bare->gameObject()->AddComponent<platform::TextLabel>());
    EXPECT_THROW(bare->SetValue(1), platform::NullReferenceException) << "no formatter";

    counter->SetValue(3);
    // Keeps the component's memory valid after its object is destroyed, so the calls below can
    // still be made on it.
    auto keep = counter->KeepAlive<AnimatedResourceCounterComponent>();
    platform::Object::DestroyNow(object);
    formatter->shown.clear();
    auto ignored = counter->AnimateValue(90, 1.0f, {});
    EXPECT_TRUE(ignored.IsCompleted());
    // The refused count leaves even the logic value alone, which a normal count changes at once.
    EXPECT_EQ(counter->logicValue(), 3);
    EXPECT_TRUE(formatter->shown.empty());
}

}  // namespace quorvex::tests::AnimatedResourceCounterComponentTest
