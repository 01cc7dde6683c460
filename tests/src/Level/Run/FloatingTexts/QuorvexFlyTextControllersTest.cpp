/*
 * Shows damage and pickup numbers through the two fly text controllers and checks their text,
 * colour, fading and reuse. A shared helper builds a controller from a detached text template with
 * simple curves, and the first runtime step fills its pool. Damage texts are requested as strings
 * and either merge with a near one, take a free instance, recycle the oldest or are refused;
 * pickup texts at the same point stay separate. Expected alphas and lifetimes follow from steps of
 * 0.1 s over a duration of one second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "Level/Scene/QuorvexPickupFlyTextController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace quorvex;

namespace quorvex::tests::QuorvexFlyTextControllersTest {

namespace {

// Each colour has a single channel set, so comparing channels is enough to tell which threshold
// was chosen.
const platform::Color Red{1, 0, 0, 1};
const platform::Color Green{0, 1, 0, 1};
const platform::Color Blue{0, 0, 1, 1};

// A text template (label plus critical image) and a controller with a 1 s lifetime, fading
// linearly and rising by 1 over it, stepped at 0.1 s.
std::shared_ptr<platform::GameObject> MakeTextTemplate() {
    auto text = platform::GameObject::CreateDetached("Text");
    auto* view = text->AddComponent<DamageFlyTextUIComponent>();
    view->_textLabel = text->AddComponent<platform::TextLabel>();
    auto critical = platform::GameObject::CreateDetached("Critical", platform::TransformKind::Rect);
    critical->transform()->SetParent(text->transform(), false);
    view->_image = critical->AddComponent<platform::Image>();
    // The image starts transparent in a neutral grey, so a test can see that the controller
    // changes its alpha while leaving the colour alone.
    view->_image->color = {0.5f, 0.5f, 0.5f, 0.0f};
    return text;
}

// Builds the parts common to both controllers. The fields are filled after AddComponent, so
// callers set what is specific to their type and only then step the runtime, which is when the
// pool appears.
template <typename Controller>
Controller* MakeController(platform::GameObject* textTemplate, int32_t poolSize) {
    auto* owner = platform::GameObject::Create("Controller");
    auto* canvasObject = platform::GameObject::Create("Canvas");
    canvasObject->transform()->SetParent(owner->transform(), false);
    auto* controller = owner->AddComponent<Controller>();
    controller->_canvas = canvasObject->AddComponent<platform::Canvas>();
    controller->_flyTextPrefab = textTemplate;
    controller->_alphaCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
    controller->_yPositionCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    controller->_scaleCurve = platform::AnimationCurve::Constant(0, 1, 1);
    controller->_duration = 1.0f;
    controller->_poolSize = poolSize;
    return controller;
}

struct DamageFlyTextTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::GameObject> textTemplate = MakeTextTemplate();
    std::shared_ptr<QuorvexDamageFlyTextPerformanceConfiguration> performance =
        std::make_shared<QuorvexDamageFlyTextPerformanceConfiguration>();
    QuorvexDamageFlyTextController* controller = nullptr;

    DamageFlyTextTest() {
        performance->positionMergeDistance = 0.5f;
        performance->maxActiveTexts = 3;
        performance->animationUpdateInterval = 0.1f;
        performance->mergeScaleMultiplier = 1.5f;
        performance->enableMerging = true;
        performance->enableActiveLimit = true;
        auto colors = std::make_shared<QuorvexDamageFlyTextColorsConfiguration>();
        // Ascending damage thresholds: 0 to 99 is red, 100 to 999 green, and 1000 or more blue.
        colors->flyTextDamageColors = {{0, Red}, {100, Green}, {1000, Blue}};
        controller = MakeController<QuorvexDamageFlyTextController>(textTemplate.get(), 2);
        controller->_performanceConfiguration = performance;
        controller->_damageFlyTextColorsConfiguration = colors;
        // Must come after all the configuration above; the tests start with the pool already
        // filled.
        runtime.Step(0.1);
    }

    static std::string Shown(const platform::ObjectRef<platform::GameObject>& text) {
        return text->GetComponent<FlyTextUIComponent>()->TextLabel()->text();
    }
};

}  // namespace

TEST_F(DamageFlyTextTest, HitsAtOneSpotMergeIntoOneNumberWithItsLifetimeRestarted) {
    EXPECT_EQ(controller->PooledCount(), 2);
    auto first = controller->GetFlyText({1, 1, 0}, "5", false);
    ASSERT_TRUE(first);
    // The text appears 0.2 above the requested y of 1.
    EXPECT_NEAR(first->transform()->position().y, 1.2f, 1e-4);
    // Half of the lifetime passes before the second hit, so without a restart the text would be
    // gone 0.5 s after the merge.
    for (int i = 0; i < 5; ++i) runtime.Step(0.1);
    auto second = controller->GetFlyText({1, 1, 0}, "7", false);
    EXPECT_EQ(second.raw(), first.raw());
    ASSERT_EQ(controller->ActiveTexts().size(), 1u);
    // The values are added as integers, 5 + 7 = 12, and the label is rewritten from the sum.
    EXPECT_EQ(controller->ActiveDamageValues()[0], 12);
    EXPECT_EQ(Shown(first), "12");
    EXPECT_EQ(first->GetComponent<FlyTextUIComponent>()->TextLabel()->color.r, Red.r);
    EXPECT_FLOAT_EQ(controller->ActiveStartTimes()[0], runtime.time());

    // Alive 0.9 s after the merge, gone once a full second has passed since it.
    for (int i = 0; i < 9; ++i) runtime.Step(0.1);
    EXPECT_EQ(controller->ActiveTexts().size(), 1u);
    // Brings the time since the merge to 1.2 s, a little past the one second lifetime, so rounding
    // in the step times cannot decide the result.
    for (int i = 0; i < 3; ++i) runtime.Step(0.1);
    EXPECT_TRUE(controller->ActiveTexts().empty());
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(DamageFlyTextTest, MergeDistanceIsInclusive) {
    controller->GetFlyText({0, 0, 0}, "1", false);
    // Exactly 0.5 apart, the configured merge distance, and still merged.
    controller->GetFlyText({0.5f, 0, 0}, "1", false);
    EXPECT_EQ(controller->ActiveTexts().size(), 1u);
    // This is 1.0001 from the first hit and 0.5001 from the second, so it is too far from either
    // point to merge.
    controller->GetFlyText({1.0001f, 0, 0}, "1", false);
    EXPECT_EQ(controller->ActiveTexts().size(), 2u);
}

TEST_F(DamageFlyTextTest, TheCapRecyclesTheOldestText) {
    auto oldest = controller->GetFlyText({0, 0, 0}, "1", false);
    controller->GetFlyText({5, 0, 0}, "2", false);
    controller->GetFlyText({10, 0, 0}, "3", false);
    // Three texts are already active, so the fourth takes over the oldest instance. Its value 1
    // leaves the front of the list and 4 joins at the back.
    auto recycled = controller->GetFlyText({15, 0, 0}, "4", false);
    ASSERT_EQ(controller->ActiveTexts().size(), 3u);
    EXPECT_EQ(recycled.raw(), oldest.raw());
    EXPECT_EQ(controller->ActiveDamageValues(), (std::vector<int32_t>{2, 3, 4}));
    // The pool started with two instances and the third text needed one more; recycling for the
    // fourth created none.
    EXPECT_EQ(controller->CreatedInstanceCount(), 3);
}

TEST_F(DamageFlyTextTest, WithoutTheCapAFullFieldShowsNothing) {
    // Turning the flag off does not allow more texts: at three active ones the fourth request is
    // refused instead of recycling the oldest.
    performance->enableActiveLimit = false;
    controller->GetFlyText({0, 0, 0}, "1", false);
    controller->GetFlyText({5, 0, 0}, "2", false);
    controller->GetFlyText({10, 0, 0}, "3", false);
    EXPECT_FALSE(controller->GetFlyText({15, 0, 0}, "4", false));
    EXPECT_EQ(controller->ActiveTexts().size(), 3u);
}

TEST_F(DamageFlyTextTest, ColourFollowsTheHighestThresholdReached) {
    struct Case {
        int32_t damage;
        platform::Color color;
    };
    // Covers both sides of the upper threshold, 999 and 1000. A damage of -1 is below the lowest
    // threshold and falls back to white.
    for (const Case& c : {Case{0, Red}, Case{99, Red}, Case{999, Green}, Case{1000, Blue}, Case{-1, platform::Color::white()}}) {
        auto color = controller->GetTextColor(c.damage);
        EXPECT_EQ(color.r, c.color.r) << c.damage;
        EXPECT_EQ(color.g, c.color.g) << c.damage;
        EXPECT_EQ(color.b, c.color.b) << c.damage;
    }
    controller->_damageFlyTextColorsConfiguration = nullptr;
    // With the table, a damage of 5 would be red with a green channel of 0; a value of 1 shows the
    // white fallback used without a configuration.
    EXPECT_EQ(controller->GetTextColor(5).g, 1.0f);
}

TEST_F(DamageFlyTextTest, TextThatIsNotAnIntegerShowsNothing) {
    // The whole string must be an integer that fits 32 bits: trailing letters, a fraction, a
    // leading space and 99999999999, which is beyond 2147483647, are all refused. A minus sign is
    // accepted.
    for (const char* text : {"", "12a", "1.5", " 3", "abc", "99999999999"}) {
        EXPECT_FALSE(controller->GetFlyText({0, 0, 0}, text, false)) << text;
    }
    EXPECT_TRUE(controller->ActiveTexts().empty());
    EXPECT_TRUE(controller->GetFlyText({0, 0, 0}, "-4", false));
}

TEST_F(DamageFlyTextTest, DisabledTextsShowNothingButLiveOnesFinish) {
    auto live = controller->GetFlyText({0, 0, 0}, "8", false);
    // The switch blocks new requests only; the text already on screen keeps running until its
    // lifetime ends.
    controller->SetDamageFlyTextEnabled(false);
    EXPECT_FALSE(controller->GetFlyText({5, 0, 0}, "1", false));
    runtime.RunUntil([&] { return controller->ActiveTexts().empty(); }, 30, 0.1);
    EXPECT_TRUE(controller->ActiveTexts().empty());
    EXPECT_FALSE(live->activeSelf());
}

TEST_F(DamageFlyTextTest, NothingAdvancesWhileTimeStands) {
    auto text = controller->GetFlyText({0, 0, 0}, "8", false);
    runtime.Step(0.1);
    runtime.Step(0.1);
    float alpha = text->GetComponent<FlyTextUIComponent>()->TextLabel()->color.a;
    EXPECT_LT(alpha, 1.0f);
    runtime.SetTimeScale(0.0f);
    // Ten seconds of steps, ten times the lifetime, would end the text if stopped time still
    // counted.
    for (int i = 0; i < 100; ++i) runtime.Step(0.1);
    EXPECT_EQ(text->GetComponent<FlyTextUIComponent>()->TextLabel()->color.a, alpha);
    EXPECT_EQ(controller->ActiveTexts().size(), 1u);
}

TEST(PickupFlyText, ShowsInItsColourAboveThePointAndFadesEveryFrame) {
    platform::Runtime runtime;
    auto textTemplate = MakeTextTemplate();
    auto* controller = MakeController<QuorvexPickupFlyTextController>(textTemplate.get(), 1);
    controller->_yOffset = 0.5f;
    controller->_color = Green;
    runtime.Step(0.1);
    EXPECT_EQ(controller->PooledCount(), 1);

    controller->ShowPickupText({1, 2, 0}, "+5");
    // Same point as the first text, yet it gets its own instance. The pool held one, so a second
    // has to be created.
    controller->ShowPickupText({1, 2, 0}, "+6");
    ASSERT_EQ(controller->ActiveTexts().size(), 2u);
    EXPECT_EQ(controller->CreatedInstanceCount(), 2);
    auto* view = controller->ActiveTexts()[0].Get();
    EXPECT_EQ(view->TextLabel()->text(), "+5");
    // The requested y of 2 plus the offset of 0.5.
    EXPECT_FLOAT_EQ(view->transform()->position().y, 2.5f);

    runtime.Step(0.1);
    runtime.Step(0.1);
    // After 0.2 s of a one second linear fade the alpha is 1 - 0.2 = 0.8, with the green channel
    // unchanged.
    EXPECT_NEAR(view->TextLabel()->color.a, 0.8f, 1e-4);
    EXPECT_EQ(view->TextLabel()->color.g, 1.0f);
    runtime.RunUntil([&] { return controller->ActiveTexts().empty(); }, 30, 0.1);
    EXPECT_TRUE(controller->ActiveTexts().empty());
    // Both instances come back, including the one created on demand, so the pool ends larger than
    // it began.
    EXPECT_EQ(controller->PooledCount(), 2);
}

TEST_F(DamageFlyTextTest, OnlyACriticalHitShowsItsImageAndItFadesWithTheText) {
    auto critical = controller->GetFlyText({0, 0, 0}, "9", true);
    auto* image = critical->GetComponent<FlyTextUIComponent>()->Image();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->color.r, 0.5f);
    runtime.Step(0.1);
    runtime.Step(0.1);
    // The image follows the same curve as the label: 0.2 s into the fade its alpha is 0.8,
    // although the template's was 0.
    EXPECT_NEAR(image->color.a, 0.8f, 1e-4);
    // Placed five units away so that it becomes a text of its own instead of merging into the
    // critical one.
    auto plain = controller->GetFlyText({5, 0, 0}, "9", false);
    EXPECT_FALSE(plain->GetComponent<FlyTextUIComponent>()->Image()->gameObject()->activeSelf());
}

}  // namespace quorvex::tests::QuorvexFlyTextControllersTest
