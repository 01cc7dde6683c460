/*
 * Drives a fill bar through a live runtime and compares its ratio, label, image fill, state and
 * callbacks. The shared fixture wires one bar to an image and a label; the last two tests build
 * their own runtime and objects for the height and width variants and for the component that feeds
 * a bar from a data bag. Plain value calls show at once, while animations move only as the tests
 * step the runtime, so every animated check depends on the steps taken before it.
 */
#include <gtest/gtest.h>

#include "platform/compat/Culture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"

#include "Shared/Templates/Components/ProgressBar/ProgressBarBehaviour.h"
#include "Shared/Templates/Components/ProgressBar/ProgressBarComponent.h"

namespace quorvex::tests::ProgressBarTest {

namespace {

// Members initialise in declaration order: the runtime comes up before any object is created, and
// the lambda for bar reads object and image, so both must stay above it.
struct ProgressBarTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* object = platform::GameObject::Create("Bar", platform::TransformKind::Rect);
    platform::Image* image = object->AddComponent<platform::Image>();
    ProgressBarFillBehaviour* bar = [this] {
        auto* made = object->AddComponent<ProgressBarFillBehaviour>();
        made->_image = image;
        made->_label = platform::GameObject::Create("Label")->AddComponent<platform::TextLabel>();
        return made;
    }();
    std::string Label() const { return bar->_label.Get()->text(); }
};

TEST_F(ProgressBarTest, ValuesOfAMaximumShowTheRatioAndTheLabel) {
    // 350 of 1,000 gives the ratio 0.35, which both the bar and the image carry. The default label
    // groups thousands with a comma.
    bar->SetValue(350, 1000);
    EXPECT_EQ(Label(), "350/1,000");
    EXPECT_FLOAT_EQ(bar->Value(), 0.35f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.35f);

    // Shortened labels keep one decimal from a thousand up: 1,500 becomes 1.5K and 2,000,000
    // becomes 2.0M. Below a thousand the number stays whole, as 999 does.
    bar->_numberFormatMode = ProgressBarBehaviour::NumberFormatMode::Shortened;
    bar->SetValue(1500, 2'000'000);
    EXPECT_EQ(Label(), "1.5K/2.0M");
    bar->SetValue(3'000'000'000.0f, 3'000'000'000.0f);
    EXPECT_EQ(Label(), "3.0B/3.0B");
    bar->SetValue(999, 5000);
    EXPECT_EQ(Label(), "999/5.0K");
}

TEST_F(ProgressBarTest, AMaximumOfZeroShowsAnEmptyBar) {
    for (float maximum : {0.0f, -5.0f}) {
        // The bar is first put at 0.7 so that the zero checked below must come from the second
        // call and is not left over from the start.
        bar->SetValue(0.7f);
        bar->SetValue(3, maximum);
        EXPECT_EQ(bar->Value(), 0.0f) << maximum;
        EXPECT_EQ(image->fillAmount(), 0.0f);
    }
    // The current number is shown as 0 instead of the 3 passed in, while the maximum is shown as
    // given, even when negative.
    EXPECT_EQ(Label(), "0/-5");
    // The same rule holds for an animation from 2 to 4 with a maximum of 0; a null callback is
    // accepted. The steps carry it past its start.
    bar->SetValueAnimated(2, 4, 0, nullptr, {});
    runtime.Step();
    runtime.Step(2.0);
    runtime.Step();
    EXPECT_EQ(bar->Value(), 0.0f);
}

TEST_F(ProgressBarTest, OnFullTellsWhetherTheRatioIsOne) {
    std::vector<bool> raised;
    bar->onFull.AddListener([&](bool full) { raised.push_back(full); });
    bar->SetValue(1.0f);
    bar->SetValue(0.999f);
    // A ratio above one counts as full just like 1.0, while 0.999 is not rounded up to it.
    bar->SetValue(1.5f);
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(ProgressBarTest, AnimationsRunOnGameTimeAndCallBackOnce) {
    int completed = 0;
    bar->SetValueAnimated(200, 600, 1000, [&] { ++completed; }, {});
    // The call only arms the animation. The first step puts the bar at its start, 200 / 1,000 =
    // 0.2.
    EXPECT_EQ(bar->state(), ProgressBarBehaviour::State::StartAnimation);
    runtime.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
    EXPECT_EQ(Label(), "200/1,000");
    runtime.SetTimeScale(0);
    // Five seconds would be far more than the run needs, so an unchanged 0.2 proves that scaled
    // time is what counts.
    runtime.Step(5.0);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f) << "stopped game time halts the bar";
    runtime.SetTimeScale(1);
    runtime.Step(0.5);
    EXPECT_GT(bar->Value(), 0.2f);
    EXPECT_LT(bar->Value(), 0.6f);
    // These frames add 1.2 seconds to the 0.5 already played, which is enough to reach 600 / 1,000
    // = 0.6.
    for (int i = 0; i < 6; ++i) runtime.Step(0.2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
    EXPECT_EQ(Label(), "600/1,000");
    EXPECT_EQ(completed, 1);
    // Further frames let the state settle to Idle and would expose a callback that fires again.
    for (int i = 0; i < 3; ++i) runtime.Step();
    EXPECT_EQ(bar->state(), ProgressBarBehaviour::State::Idle);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressBarTest, ACancelledOrNegativeAnimationJumpsToItsEnd) {
    int completed = 0;
    platform::CancellationTokenSource source;
    // The token is cancelled before the animation starts. The bar still lands on 900 / 1,000 = 0.9
    // and the callback still runs, so callers can rely on completion either way.
    source.Cancel();
    bar->SetValueAnimated(0, 900, 1000, [&] { ++completed; }, source.Token());
    runtime.Step();
    runtime.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 0.9f);
    EXPECT_EQ(completed, 1);

    bar->_durationMode = ProgressBarBehaviour::DurationMode::Relative;
    // In Relative mode a falling run from 800 to 200 gets a negative duration, so steps of a
    // millisecond are enough to finish it.
    bar->SetValueAnimated(800, 200, 1000, [&] { ++completed; }, {});
    runtime.Step();
    runtime.Step(0.001);
    runtime.Step(0.001);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f) << "a negative duration ends at the first animating frame";
    EXPECT_EQ(completed, 2);
}

TEST_F(ProgressBarTest, PercentLabelsRoundUpButNeverShowAFullBarEarly) {
    bar->_labelFormat = "{0}%";
    // Percentages round up, so 0.1 shows as 1%, but 99.2 and 99.99 are held at 99%. Only a real
    // 100 may show 100%.
    const std::pair<float, const char*> cases[] = {{99.2f, "99%"}, {99.99f, "99%"}, {100.0f, "100%"}, {0.1f, "1%"}, {0.0f, "0%"}};
    for (const auto& [percent, shown] : cases) {
        bar->SetLabelInPercentImmediate(percent);
        EXPECT_EQ(Label(), shown) << percent;
    }
    // Setting the label this way leaves the ratio alone, so it is still at its initial 0.
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
}

TEST_F(ProgressBarTest, TheFillEffectTurnsWithTheRatioAndShowsOnlyWhileAnimating) {
    auto* effect = platform::GameObject::Create("Vfx", platform::TransformKind::Rect);
    effect->transform()->SetParent(object->transform(), false);
    bar->_fillVfxRect = effect->rectTransform();
    bar->_animationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    bar->SetValue(0.5f);
    EXPECT_NEAR(effect->transform()->localEulerAngles().z, 180.0f, 0.01f);

    int completed = 0;
    bar->SetValueAnimated(0, 1, 1, [&] { ++completed; }, {});
    runtime.Step();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_NEAR(effect->transform()->localEulerAngles().z, 87.0f, 0.01f);
    // No step follows, so the callback, the hiding of the effect and the return to Idle must all
    // happen within the deactivation itself.
    object->SetActive(false);
    EXPECT_EQ(completed, 1) << "disabling a running bar completes it";
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(bar->state(), ProgressBarBehaviour::State::Idle);
}

TEST_F(ProgressBarTest, CheckpointsSitAlongTheParentAndClearByNameAndIdentity) {
    auto* parent = platform::GameObject::Create("Checkpoints", platform::TransformKind::Rect);
    parent->rectTransform()->sizeDelta = {400, 20};
    bar->_checkPointsParent = parent->rectTransform();
    auto marker = platform::GameObject::CreateDetached("Marker", platform::TransformKind::Rect);
    // Positions are the ratio times the parent's width of 400: 0.25 gives x = 100 and 0.5 gives x
    // = 200.
    platform::GameObject* quarter = bar->CreateCheckPoint(marker.get(), "c1", 0.25f);
    platform::GameObject* half = bar->CreateCheckPoint(marker.get(), "c2", 0.5f);
    EXPECT_EQ(quarter->name, "c1");
    EXPECT_FLOAT_EQ(quarter->rectTransform()->anchoredPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(half->rectTransform()->anchoredPosition.x, 200.0f);

    auto* stranger = platform::GameObject::Create("c1");
    // Handles keep both objects readable, so that IsDestroyed can still be asked after a removal.
    auto keepStranger = stranger->KeepAlive();
    auto keepQuarter = quarter->KeepAlive();
    bar->ClearCheckpoint(stranger);
    bar->ClearCheckpoint(quarter);
    runtime.Step();
    EXPECT_FALSE(stranger->IsDestroyed()) << "only the parent's own child of that name goes";
    EXPECT_TRUE(quarter->IsDestroyed());
    bar->ClearCheckpoints();
    runtime.Step();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST(ProgressBarVariants, HeightAndWidthFollowTheClampedRatio) {
    platform::Runtime runtime;
    auto* object = platform::GameObject::Create("Bar", platform::TransformKind::Rect);
    auto* rect = platform::GameObject::Create("Fill", platform::TransformKind::Rect)->rectTransform();
    auto* height = object->AddComponent<ProgressBarHeightBehaviour>();
    height->_barRect = rect;
    // The ratio interpolates the range: 10 + 0.5 * (110 - 10) = 60.
    height->_heightRange = {10, 110};
    height->SetValue(0.5f);
    EXPECT_FLOAT_EQ(rect->rect().height, 60.0f);
    auto* width = object->AddComponent<ProgressBarWidthBehaviour>();
    width->_barRect = rect;
    width->_widthRange = {0, 300};
    // A ratio of 2.0 is clamped to 1 and gives the full 300. The height stays at 60 because the
    // width variant leaves the other axis alone.
    width->SetValue(2.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, 300.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 60.0f);
}

TEST(ProgressBarComponentTest, ResolutionShowsCurrentOfMaximumAtOnce) {
    platform::Runtime runtime;
    auto* object = platform::GameObject::Create("Bar", platform::TransformKind::Rect);
    auto* bar = object->AddComponent<ProgressBarFillBehaviour>();
    auto* component = object->AddComponent<ProgressBarComponent>();
    component->_progressBar = bar;
    // Dynamic properties read the bag under the object's name and the property's name, here
    // "Bar.CurrentValue". 3 of 4 gives 0.75.
    component->_currentValue._mode = ComponentPropertyMode::Dynamic;
    component->_maxValue._mode = ComponentPropertyMode::Dynamic;
    TemplateDataBag bag{{"Bar.CurrentValue", "3"}, {"Bar.MaxValue", "4"}};
    component->UpdateData(&bag);
    component->Resolve();
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
    // The bag was handed over by address, so editing it in place and resolving again is enough,
    // with no second UpdateData.
    bag["Bar.MaxValue"] = "0";
    component->Resolve();
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
}

}  // namespace

}  // namespace quorvex::tests::ProgressBarTest
