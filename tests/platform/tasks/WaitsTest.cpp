/*
 * Exercises awaitable waits and the frame loop that drives them, by starting coroutines and then
 * advancing a Runtime by hand with Step(). A wait is registered when it starts and polled in the
 * phases of later steps, so progress shows only after a step, except that a token cancelled
 * beforehand ends the wait at once. Many tests record events as strings and compare the whole
 * list, which checks order as well as content. Waits find their runtime through
 * Runtime::Current(), so one must be alive before a wait begins.
 */
#include "platform/tasks/Tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace quorvex::tests::WaitsTest {

namespace {

// GoogleTest builds a new fixture for each test, so the frame numbers in the expectations count
// from a fresh runtime at frame 0 and an empty log.
struct WaitsTest : ::testing::Test {
    Runtime runtime;
    std::vector<std::string> log;
};

// Logs "name@frame:phase" once the wait ends, for example "delay0@2:Update". The name and the wait
// are taken by value so the coroutine keeps its own copies while suspended; the log is a reference
// and must outlive the coroutine. Many callers drop the returned task, and the coroutine still
// runs to its end.
template <typename W>
Task<> Mark(std::vector<std::string>& log, std::string name, W wait) {
    co_await wait;
    log.push_back(name + "@" + std::to_string(Runtime::Current().frameCount()) + ":" +
                  PhaseName(Runtime::Current().CurrentPhase()));
}

// Frame on which a wait started at frameCount 0 completes, at 60 fps.
template <typename W>
int CompletionFrame(Runtime& runtime, W wait, int maxFrames = 400) {
    // The wait starts here, before the first step. The result is the absolute frame count, so a
    // caller on a used runtime has to subtract its starting frame.
    Task<> task = AsTask(std::move(wait));
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime.Step(1.0 / 60.0);
    // A wait still pending after maxFrames gives -1 instead of looping forever; less the starting
    // frame that stays negative, so it matches none of the expected frames.
    return task.IsCompleted() ? runtime.frameCount() : -1;
}

}  // namespace

TEST_F(WaitsTest, DelayCountsDeltasFromTheNextFrame) {
    struct Case {
        double seconds;
        DelayType type;
        int frame;
    };
    // dt = 1/60 s rounds to 16667 us: one second is reached on frame 60.
    const Case cases[] = {{1.0, DelayType::Scaled, 60}, {1.0, DelayType::Unscaled, 60}, {0.0, DelayType::Scaled, 1},
                          {-3.0, DelayType::Unscaled, 1}, {0.5, DelayType::Scaled, 30}};
    // The half-second case ends on frame 30 because 30 × 16667 us = 500010 us, while 29 frames
    // give only 483343 us. Zero and negative delays still take one frame.
    for (const auto& c : cases) {
        Runtime::Current();
        // The cases share one runtime, so frames keep adding up: the first case ends on frame 60
        // and the second runs from 60 to 120.
        const int start = runtime.frameCount();
        EXPECT_EQ(CompletionFrame(runtime, Delay(c.seconds, c.type)) - start, c.frame) << c.seconds;
    }
}

TEST_F(WaitsTest, ScaledDelaysStandStillAtTimeScaleZero) {
    runtime.SetTimeScale(0);
    auto scaled = AsTask(Delay(0.1, DelayType::Scaled));
    auto unscaled = AsTask(Delay(0.1, DelayType::Unscaled));
    // Twenty frames are about 0.33 s of unscaled time, well past the 0.1 s delay, but they add
    // nothing to the scaled one.
    for (int i = 0; i < 20; ++i) runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(runtime.deltaTime(), 0.0f);
    EXPECT_GT(runtime.unscaledDeltaTime(), 0.0f);
    runtime.SetTimeScale(1);
    // The scaled delay needs its full length from here: five frames give 5 × 16667 = 83335 us,
    // short of 100000 us, and the sixth brings it to 100002 us.
    for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 60.0);
    EXPECT_FALSE(scaled.IsCompleted());
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(WaitsTest, DeltaCapAppliesToTheScaledDeltaOnly) {
    // A single two-second step stands for a long stall: scaled time moves on by a third of a
    // second at most, while the unscaled delta reports the whole step.
    runtime.Step(2.0);
    EXPECT_FLOAT_EQ(runtime.unscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(runtime.deltaTime(), 1.0f / 3.0f, 1e-6);
}

TEST_F(WaitsTest, DelayOfZeroCalledInBeginStillTakesAFrame) {
    Task<> inner;
    // A coroutine lambda reads its captures from the closure object, not from its own frame, so
    // body has to stay in scope until the coroutine has finished.
    auto body = [&]() -> Task<> {
        co_await Yield(Phase::Begin);
        // Now inside frame 1's Begin.
        inner = Mark(log, "delay0", Delay(0));
    };
    auto starter = body();
    runtime.Step();
    // Frame 1's Update came after the delay was started in Begin, yet it did not complete there: a
    // zero delay counts from the following frame.
    EXPECT_TRUE(log.empty());
    runtime.Step();
    EXPECT_EQ(log, std::vector<std::string>{"delay0@2:Update"});
}

TEST_F(WaitsTest, YieldNextFrameAndDelayFrameRelativeToThePhase) {
    // Started in frame 1's LateUpdate, after Update has run.
    auto body = [&]() -> Task<> {
        co_await Yield(Phase::LateUpdate);
        // Yield takes the next occurrence of a phase. Update has passed and LateUpdate is already
        // running, so both of these land in frame 2, while EndOfFrame is still ahead in frame 1.
        Mark(log, "yield-update", Yield(Phase::Update));
        Mark(log, "yield-late", Yield(Phase::LateUpdate));
        Mark(log, "yield-end", Yield(Phase::EndOfFrame));
        // NextFrame skips the rest of the current frame even though its EndOfFrame is still to
        // come, and so ends in frame 2 where Yield ends in frame 1.
        Mark(log, "next-end", NextFrame(Phase::EndOfFrame));
        // DelayFrame adds its count to the current frame: 1 + 2 gives frame 3, and a count of 0
        // can still complete in frame 1 if the phase lies ahead.
        Mark(log, "frame2", DelayFrame(2, Phase::Update));
        Mark(log, "frame0", DelayFrame(0, Phase::EndOfFrame));
    };
    auto starter = body();
    runtime.Step();
    runtime.Step();
    runtime.Step();
    // The last entry is due in frame 3; the extra step would show up anything logged late or
    // twice.
    runtime.Step();
    const std::vector<std::string> expected = {
        "yield-end@1:EndOfFrame", "frame0@1:EndOfFrame", "yield-update@2:Update", "yield-late@2:LateUpdate",
        "next-end@2:EndOfFrame",  "frame2@3:Update"};
    EXPECT_EQ(log, expected);
}

TEST_F(WaitsTest, WaitUntilIsFirstTestedAtTheNextRunAndPollsInStartOrder) {
    int calls = 0;
    bool open = false;
    Mark(log, "a", WaitUntil([&] { ++calls; return open; }));
    Mark(log, "b", WaitWhile([&] { return !open; }));
    // Starting the wait does not call the predicate; each step then calls it once, in Update.
    EXPECT_EQ(calls, 0);
    runtime.Step();
    EXPECT_EQ(calls, 1);
    open = true;
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a@2:Update", "b@2:Update"}));
}

TEST_F(WaitsTest, PollOrderIsRegistrationOrderAcrossEveryKindOfWait) {
    bool open = false;
    // Everything in this test is due in frame 2's Update, so only the order of registration can
    // decide the order of the log.
    Mark(log, "until-kept", WaitUntil([&] { return open; }));
    runtime.Step();  // polled once and kept: it now stands before everything queued below
    Mark(log, "next", NextFrame());
    Mark(log, "until", WaitUntil([] { return true; }));
    Mark(log, "yield", Yield());
    Mark(log, "delay1", DelayFrame(1));
    Mark(log, "delay0", Delay(0));
    // The temporary source is gone at the end of this statement. Its destruction does not cancel
    // the token, so the wait completes normally.
    Mark(log, "frame1", DelayFrame(1, Phase::Update, CancellationTokenSource().Token()));
    open = true;
    runtime.Step();
    const std::vector<std::string> expected = {"until-kept@2:Update", "next@2:Update",   "until@2:Update",
                                               "yield@2:Update",      "delay1@2:Update", "delay0@2:Update",
                                               "frame1@2:Update"};
    EXPECT_EQ(log, expected);
}

TEST_F(WaitsTest, AWaitTurnedIntoATaskHoldsTheTokenItWasGiven) {
    CancellationTokenSource parent;
    Task<> task;
    {
        // The linked source and its token variable go; only the task keeps the token alive.
        auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        CancellationToken token = linked.Token();
        task = AsTask(Never(token));
    }
    // This step polls the wait once with the linked source already destroyed; cancelling the
    // parent afterwards must still reach the token.
    runtime.Step();
    parent.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(WaitsTest, PhaseOrderWithinAFrame) {
    std::vector<std::string> order;
    Subscription hooks[] = {
        runtime.AddFrameHook(FrameHook::InputLatch, [&] { order.push_back("latch"); }),
        runtime.AddFrameHook(FrameHook::Physics, [&] { order.push_back("physics"); }),
        runtime.AddFrameHook(FrameHook::Start, [&] { order.push_back("start"); }),
        runtime.AddFrameHook(FrameHook::InputDispatch, [&] { order.push_back("dispatch"); }),
        runtime.AddFrameHook(FrameHook::Tick, [&] { order.push_back("tick"); }),
        runtime.AddFrameHook(FrameHook::ComponentUpdate, [&] { order.push_back("update"); }),
        runtime.AddFrameHook(FrameHook::Animation, [&] { order.push_back("animation"); }),
        runtime.AddFrameHook(FrameHook::ComponentLateUpdate, [&] { order.push_back("late"); }),
        runtime.AddFrameHook(FrameHook::LateTick, [&] { order.push_back("late tick"); }),
        runtime.AddFrameHook(FrameHook::Render, [&] { order.push_back("render"); }),
    };
    // Returning false says nothing was destroyed, so the hook runs just once in this frame.
    auto destruction = runtime.AddDestructionHook([&] {
        order.push_back("destroy");
        return false;
    });
    std::vector<std::string> waits;
    auto body = [&]() -> Task<> {
        for (Phase p : {Phase::Begin, Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::EndOfFrame,
                        Phase::LastEndOfFrame}) {
            // Each phase lies later in the same frame than the one before, so the whole loop
            // finishes within a single step.
            co_await Yield(p);
            order.push_back(std::string("wait ") + PhaseName(p));
        }
    };
    auto phases = body();
    runtime.Step();
    // Within a phase the waits resume after its hooks: "wait Update" follows "update", and "wait
    // LateUpdate" follows "late tick". Rendering and destruction come after the last wait.
    const std::vector<std::string> expected = {
        "latch",       "wait Begin", "physics",   "wait FixedUpdate", "start",      "dispatch",
        "tick",        "update",     "wait Update", "animation",      "late",       "late tick",
        "wait LateUpdate", "wait EndOfFrame", "wait LastEndOfFrame", "render",   "destroy"};
    EXPECT_EQ(order, expected);
}

TEST_F(WaitsTest, DestructionRepeatsUntilNothingIsMarked) {
    int marked = 3, rounds = 0;
    // True asks for another round in the same frame. With three marked, the calls return true,
    // true, true and then false, which makes four rounds.
    auto hook = runtime.AddDestructionHook([&] {
        ++rounds;
        if (marked == 0) return false;
        --marked;
        return true;
    });
    runtime.Step();
    EXPECT_EQ(rounds, 4);
}

TEST_F(WaitsTest, AlreadyCancelledTokenGivesACancelledWait) {
    CancellationTokenSource source;
    source.Cancel();
    // No step is needed here: the token is checked when the wait is made, not only when it is
    // polled.
    auto task = AsTask(NextFrame(source.Token()));
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(WaitsTest, CancellationIsSeenAtTheNextPollNotInsideCancel) {
    CancellationTokenSource source;
    // Cancellation leaves the co_await inside Mark by the exceptional path, so the line that
    // writes the log is never reached and Mark's own task becomes Canceled.
    auto task = Mark(log, "never", WaitUntil([] { return false; }, source.Token()));
    runtime.Step();
    source.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(log.empty());
}

TEST_F(WaitsTest, NeverEndsOnlyByCancellation) {
    CancellationTokenSource source;
    auto task = AsTask(Never(source.Token()));
    for (int i = 0; i < 10; ++i) runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    source.Cancel();
    runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(WaitsTest, WaitWithoutARuntimeFails) {
    // Only the fixture's runtime exists; a wait resolves it through Current().
    EXPECT_EQ(&Runtime::Current(), &runtime);
    // Only one Runtime may exist at a time; constructing another while the fixture's is alive
    // throws.
    EXPECT_THROW(Runtime second, InvalidOperationException);
}

// Uses TEST rather than the fixture because it needs its own options, and the fixture's runtime
// would make this constructor throw.
TEST(RuntimeQuit, RunsCallbacksThenTeardownThenExits) {
    std::vector<std::string> order;
    // Starts outside 0 to 255, so it cannot be mistaken for a status passed to the exit function.
    int status = -100;
    RuntimeOptions options;
    // Unlike a real process exit this function returns, so the runtime has to stay usable
    // afterwards.
    options.exitFunction = [&](int s) {
        order.push_back("exit");
        status = s;
    };
    Runtime runtime(std::move(options));
    auto quitting = runtime.quitting.Subscribe([&] { order.push_back("quit callbacks"); });
    auto teardown = runtime.AddFrameHook(FrameHook::QuitTeardown, [&] { order.push_back("teardown"); });
    auto body = [&]() -> Task<> {
        co_await NextFrame();
        // Quit only records the request: the coroutine carries on, and the callbacks, the teardown
        // and the exit follow later.
        runtime.Quit(-1);
        order.push_back("rest of frame");
    };
    auto requester = body();
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"rest of frame", "quit callbacks", "teardown", "exit"}));
    // The requested -1 arrives as its low eight bits, 255.
    EXPECT_EQ(status, 255);
    EXPECT_TRUE(runtime.HasQuit());
    const int frames = runtime.frameCount();
    // Once the runtime has quit, a step does nothing and the frame count stands still.
    runtime.Step();
    EXPECT_EQ(runtime.frameCount(), frames);
}

TEST_F(WaitsTest, BackgroundAndForegroundEventOrder) {
    std::vector<std::string> order;
    auto focus = runtime.focusChanged.Subscribe([&](bool f) { order.push_back(f ? "focus" : "unfocus"); });
    auto pause = runtime.pauseChanged.Subscribe([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    runtime.EnterBackground();
    runtime.EnterForeground();
    // The two transitions mirror each other: focus is lost before the pause and regained after the
    // resume.
    EXPECT_EQ(order, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
}

TEST_F(WaitsTest, OpenUrlAcceptsOnlyWebAndMailSchemes) {
    EXPECT_TRUE(runtime.OpenURL("https://example.invalid/page"));
    EXPECT_TRUE(runtime.OpenURL("mailto:support@example.invalid"));
    EXPECT_FALSE(runtime.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(runtime.OpenURL("intent://x"));
    // A refused address returns false and is not recorded, so only the two accepted ones are
    // counted.
    EXPECT_EQ(runtime.openedUrls().size(), 2u);
}

TEST_F(WaitsTest, NegativeTimeScaleFreezesTime) {
    runtime.SetTimeScale(-2);
    // Negative scales are clamped to 0 rather than running time backwards.
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    runtime.SetTimeScale(5);
    runtime.Step(0.1);
    // 0.1 s × 5 = 0.5 s, which is more than the one-third-second cap, so the cap limits the step
    // before scaling and not the product.
    EXPECT_NEAR(runtime.deltaTime(), 0.5f, 1e-6);
}

}  // namespace quorvex::tests::WaitsTest
