/*
 * Checks how queued input turns into per-frame key, touch and pointer state. Each test queues
 * actions on the shared script, then steps the runtime; a step latches one frame of input, and the
 * queries between steps describe that frame. Down and up are edges that last a single frame, while
 * held spans the frames from the press until the release. Wait moves the queueing position
 * forward, so actions queued after it land on later frames.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

using namespace platform;

namespace quorvex::tests::InputTest {

namespace {

// Builds a fresh Runtime for each test, so frames count from the start and no keys or queued
// actions carry over.
struct InputTest : ::testing::Test {
    Runtime runtime;
};

}  // namespace

TEST_F(InputTest, KeyDownAndUpEachLastExactlyOneFrame) {
    Input::Script().TapKey(KeyCode::Escape);
    struct Frame {
        bool down, held, up;
    };
    // One row per frame: the press frame is both down and held, the release frame is up and no
    // longer held, and the third frame has nothing left.
    const Frame frames[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const auto& f : frames) {
        runtime.Step();
        EXPECT_EQ(Input::KeyDown(KeyCode::Escape), f.down) << runtime.frameCount();
        EXPECT_EQ(Input::KeyHeld(KeyCode::Escape), f.held) << runtime.frameCount();
        EXPECT_EQ(Input::KeyUp(KeyCode::Escape), f.up) << runtime.frameCount();
    }
    EXPECT_FALSE(Input::KeyDown(KeyCode::W));
}

TEST_F(InputTest, PressAndReleaseQueuedForOneFrameStillTakeTwo) {
    // No Wait separates the two, so both are queued for the same frame. The release is put off to
    // the next one; otherwise the key would go down and up within a frame and the press could be
    // missed.
    Input::Script().Press(KeyCode::A).Release(KeyCode::A);
    runtime.Step();
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    runtime.Step();
    EXPECT_TRUE(Input::KeyUp(KeyCode::A));
}

TEST_F(InputTest, TouchBeginsForOneFrameAndDrivesThePrimaryPointer) {
    Input::Script().Tap({100, 200});
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // A finished touch stays listed, with phase Ended, for the frame in which it lifts and is
    // dropped at the next step.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::PointerUp());
}

TEST_F(InputTest, DragMovesWithDeltasAndRestsStationary) {
    Input::Script().Drag({0, 0}, {30, 60}, 3).Wait(0);
    // Three move steps make five frames: one to begin, three to move and one to end.
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase phase : phases) {
        runtime.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    EXPECT_EQ(Input::Touches()[0].position, (Vector2{30, 60}));

    // The drag's ended touch drops out at the next step, so index 0 is then finger 3. Moving it
    // from (5, 5) to (8, 9) gives the delta (3, 4).
    Input::Script().TouchBegin({5, 5}, 3);
    runtime.Step();
    Input::Script().TouchMove({8, 9}, 3);
    runtime.Step();
    EXPECT_EQ(Input::Touches()[0].deltaPosition, (Vector2{3, 4}));
    runtime.Step();
    // Nothing was queued for this frame, but the finger is still down: it rests with a zero delta
    // instead of keeping the last one.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, (Vector2{0, 0}));
    EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(InputTest, SecondFingerDoesNotTakeThePrimaryPointer) {
    // Finger 0 goes down on frame 1 and finger 1 on frame 2; finger 0 lifts on frame 3 and finger
    // 1 on frame 4. The pointer belongs to the finger that pressed it and is not handed to the one
    // that remains.
    Input::Script().TouchBegin({1, 1}, 0).Wait(1).TouchBegin({9, 9}, 1).Wait(1).TouchEnd(0).Wait(1).TouchEnd(1);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{1, 1}));
    runtime.Step();
    EXPECT_TRUE(Input::PointerUp());
    runtime.Step();
    EXPECT_FALSE(Input::PointerUp()) << "the other finger never pressed the pointer";
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, MouseDrivesThePointerWithoutTouches) {
    Input::Script().MouseDown({4, 4}).Wait(1).MouseMove({6, 7}).Wait(1).MouseUp();
    runtime.Step();
    EXPECT_TRUE(Input::PointerDown());
    runtime.Step();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{6, 7}));
    runtime.Step();
    EXPECT_TRUE(Input::PointerUp());
}

// Uses no fixture because it has to end one Runtime before the next begins.
TEST(InputBinding, NewRuntimeStartsWithoutKeysOrScript) {
    {
        Runtime first;
        // Leaves D held and its release five frames away when the first runtime goes, so both key
        // state and queued actions could leak into the second.
        Input::Script().Press(KeyCode::D).Wait(5).Release(KeyCode::D);
        first.Step();
        EXPECT_TRUE(Input::KeyHeld(KeyCode::D));
    }
    Runtime second;
    EXPECT_FALSE(Input::KeyHeld(KeyCode::D));
    EXPECT_TRUE(Input::Script().IsEmpty());
    Input::Script().TapKey(KeyCode::Space);
    second.Step();
    EXPECT_TRUE(Input::KeyDown(KeyCode::Space)) << "the new runtime latches input too";
}

}  // namespace quorvex::tests::InputTest
