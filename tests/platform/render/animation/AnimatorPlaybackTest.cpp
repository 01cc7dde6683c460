/*
 * Drives an animator's state machine by hand, with no scene or runtime around it. The tests share
 * one small controller, set parameters on a playback of it, and step it with Update, since a
 * parameter takes effect at the next update and not when it is set. The steps are 0.125 s, which
 * binary floating point holds exactly, so the summed times meet state lengths and blend ends
 * without rounding.
 */
#include "platform/render/animation/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"

using namespace platform;

namespace quorvex::tests::AnimatorPlaybackTest {

namespace {

// Idle loops; "Gain" plays once and returns; "Show" blends in over 0.25 s when Visible is set.
std::shared_ptr<const AnimatorController> Counter() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Gain", AnimatorParameterType::Trigger},
                     {"Visible", AnimatorParameterType::Bool},
                     {"Speed", AnimatorParameterType::Float, 1.0f}};
    AnimatorLayerData layer;
    // Idle is second in the list below, so the start state has to be named.
    layer.defaultState = "Idle";
    layer.states = {{"Gain", 0.5f, false}, {"Idle", 1.0f, true}, {"Show", 1.0f, false}, {"Hold", 0.5f, false}};
    // An empty source name lets the transition start from whatever state is current. The last two
    // values are the blend time and the exit time: Gain has no condition and leaves by its exit
    // time of 1, while the other two have no exit time and wait for their parameter.
    layer.transitions = {
        {"", "Gain", {{AnimatorConditionMode::If, "Gain"}}, 0.0f, std::nullopt},
        {"Gain", "Idle", {}, 0.0f, 1.0f},
        {"Idle", "Show", {{AnimatorConditionMode::If, "Visible"}}, 0.25f, std::nullopt},
    };
    c->layers = {layer};
    return c;
}

}  // namespace

TEST(AnimatorPlayback, TriggerMovesTheStateAtTheNextUpdateAndNormalisedTimeReachesOne) {
    AnimatorPlayback animator(Counter());
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));

    animator.SetTrigger("Gain");
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle")) << "nothing changes before the update";
    animator.Update(0.125f);
    EXPECT_TRUE(animator.CurrentState(0).IsName("Gain"));
    // The update that takes the transition also advances the new state: 0.125 s of a 0.5 s state
    // is 0.25.
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.25f);
    EXPECT_FALSE(animator.IsTriggerSet("Gain")) << "the transition consumes its trigger";

    for (int i = 0; i < 3; ++i) animator.Update(0.125f);
    // Time has just reached 1 here, but the exit is taken by the following update, so a reader
    // gets to see the finished state for one update.
    EXPECT_TRUE(animator.CurrentState(0).IsName("Gain"));
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(animator.CurrentState(0).length, 0.5f);

    animator.Update(0.125f);
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle")) << "exit time 1 leaves after the full pass";
}

TEST(AnimatorPlayback, NormalisedTimeIsNeverClamped) {
    AnimatorPlayback animator(Counter());
    animator.Play("Hold");
    for (int i = 0; i < 10; ++i) animator.Update(0.125f);
    // Ten steps make 1.25 s, and 1.25 / 0.5 = 2.5 passes, although Hold does not loop. At speed 2
    // one more step counts as 0.25 s and adds 0.5.
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 2.5f);
    animator.speed = 2.0f;
    animator.Update(0.125f);
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 3.0f);
}

TEST(AnimatorPlayback, TransitionBlendsForItsDuration) {
    AnimatorPlayback animator(Counter());
    animator.SetBool("Visible", true);
    animator.Update(0.125f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));
    EXPECT_TRUE(animator.NextState(0).IsName("Show"));
    animator.Update(0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.CurrentState(0).IsName("Show"));
    // Show has been running since the blend began, so both steps count: 0.25 s of its 1 s length.
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.25f);
}

TEST(AnimatorPlayback, UnknownParametersAndStatesOnlyWarnAndRebindResets) {
    LogCapture capture;
    AnimatorPlayback animator(Counter());
    animator.SetFloat("Missing", 1.0f);
    animator.SetTrigger("Nope");
    animator.Play("Nowhere");
    EXPECT_EQ(capture.Count(LogType::Warning), 3u);
    EXPECT_TRUE(capture.Contains("Parameter 'Missing' does not exist."));
    EXPECT_EQ(capture.Count(LogType::Error), 0u);

    animator.SetFloat("Speed", 4.0f);
    animator.SetTrigger("Gain");
    // Moves the state to Gain, so that Rebind has a state and a time to undo besides the changed
    // Speed.
    animator.Update(0.125f);
    animator.Rebind();
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
}

}  // namespace quorvex::tests::AnimatorPlaybackTest
