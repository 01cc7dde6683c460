/*
 * Runs an animator component inside a real frame to show when in the frame it moves and which
 * clock it follows. A trigger is set between frames, a small task looks at the state during
 * Update, and the test looks again after the step. Switching the object off and on then shows that
 * playback starts over.
 */
#include "platform/render/animation/Animator.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"

using namespace platform;

namespace quorvex::tests::AnimatorTest {

namespace {

std::shared_ptr<AnimatorController> Hint() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Show", AnimatorParameterType::Trigger}};
    AnimatorLayerData layer;
    // No default state is named in this layer; the test expects the animator to begin in Hidden,
    // the first one listed.
    layer.states = {{"Hidden", 1.0f, true}, {"Show", 0.25f, false}};
    layer.transitions = {{"", "Show", {{AnimatorConditionMode::If, "Show"}}, 0.0f, std::nullopt}};
    c->layers = {layer};
    return c;
}

Task<> RecordStateInUpdate(Animator* animator, bool* sawShow) {
    co_await Yield();
    *sawShow = animator->CurrentState(0).IsName("Show");
}

}  // namespace

TEST(Animator, TriggerActsInTheAnimationStepOnTheAnimatorsClock) {
    Runtime runtime;
    auto controller = Hint();
    auto* animator = GameObject::Create("Pointer")->AddComponent<Animator>();
    animator->SetController(controller);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Stops game time, so the progress below can come from the unscaled clock alone.
    runtime.SetTimeScale(0.0f);

    // Starts as true so that the check also fails if the task never gets to write its answer.
    bool sawShowInUpdate = true;
    auto wait = RecordStateInUpdate(animator, &sawShowInUpdate);
    animator->SetTrigger("Show");
    runtime.Step(0.125);
    EXPECT_FALSE(sawShowInUpdate) << "a wait polled before the step sees the old state";
    EXPECT_TRUE(animator->CurrentState(0).IsName("Show"));
    // Show lasts 0.25 s, so the second step of 0.125 s brings it to exactly 1.
    runtime.Step(0.125);
    EXPECT_FLOAT_EQ(animator->CurrentState(0).normalizedTime, 1.0f) << "unscaled time runs at time scale 0";

    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(animator->CurrentState(0).IsName("Hidden")) << "enabling again starts from the default state";
}

}  // namespace quorvex::tests::AnimatorTest
