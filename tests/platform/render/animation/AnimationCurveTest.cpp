/*
 * Pins down how a curve turns a time into a value and how it stores its keys. A table runs one
 * evaluation per row, from the empty curve through tangents to the wrap modes beyond both ends. A
 * second test starts from keys given out of order and adds to them.
 */
#include "platform/render/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace quorvex::tests::AnimationCurveTest {

namespace {

AnimationCurve Hill() { return AnimationCurve{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}}; }

// Sets one mode at both ends of the line y = x over 0..1, so the value read back is the wrapped
// time itself.
AnimationCurve Wrapped(CurveWrapMode mode) {
    auto curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.preWrapMode = mode;
    curve.postWrapMode = mode;
    return curve;
}

}  // namespace

TEST(AnimationCurve, EvaluatesAtBetweenAndBeyondKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // With flat tangents the blend is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // Ping-pong reads 1.25 as 2 - 1.25 = 0.75, and an infinite out tangent holds the left key's
    // value up to the next key.
    const Case cases[] = {
        {"no key gives 0", AnimationCurve{}, 0.3f, 0.0f},
        {"one key everywhere", AnimationCurve{{2.0f, 5.0f}}, -10.0f, 5.0f},
        {"at a key", Hill(), 0.5f, 2.0f},
        {"flat tangents between keys", Hill(), 0.25f, 1.0f},
        {"ease in and out", AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}}, 0.25f, 0.15625f},
        {"linear inside", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 0.25f, 2.5f},
        {"clamped before", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), -1.0f, 0.0f},
        {"clamped after", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 3.0f, 10.0f},
        {"loop after", Wrapped(CurveWrapMode::Loop), 1.25f, 0.25f},
        {"loop before", Wrapped(CurveWrapMode::Loop), -0.25f, 0.75f},
        {"ping-pong back", Wrapped(CurveWrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong forth again", Wrapped(CurveWrapMode::PingPong), 2.25f, 0.25f},
        {"infinite tangent steps", AnimationCurve{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f}}, 0.5f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.name;
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
    AnimationCurve curve{{1.0f, 10.0f}, {0.0f, 0.0f}};
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
    // A key at a taken time is refused with -1 and the old one stays, so the value at 0.5 is still
    // 3 below.
    EXPECT_EQ(curve.AddKey(0.5f, 4.0f), -1);
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[2].value, 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
}

}  // namespace quorvex::tests::AnimationCurveTest
