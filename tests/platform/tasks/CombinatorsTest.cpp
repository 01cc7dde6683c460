/*
 * Checks how tasks combine and how cancellation spreads. Small coroutines that finish, fail or
 * wait for a set number of frames are fed to WhenAny, WhenAll, SuppressCancellationThrow and
 * WithCancellation; the tests then advance the Runtime by hand and look at status, result and the
 * order of side effects. Frames pass only through Step or RunUntil, so which input ends first is
 * fixed. The Cancellation tests use the token sources directly: links, callbacks, disposal and the
 * timed cancel.
 */
#include "platform/tasks/Tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace quorvex::tests::CombinatorsTest {

namespace {

struct CombinatorsTest : ::testing::Test {
    Runtime runtime;
    std::vector<std::string> log;
    // Runs before the fixture's members are destroyed, so the reset comes ahead of the runtime's
    // shutdown. A listener set by a test refers to locals of its body, which are gone by this
    // point.
    void TearDown() override { UnobservedExceptions::Reset(); }
};

// Waits for the flag, then records: the side effect shows whether a loser ran on.
Task<> WaitThenRecord(std::vector<std::string>& log, std::string name, const bool* flag, CancellationToken token) {
    // log and flag belong to the caller and must outlive the wait. name is taken by value, so it
    // lives in the coroutine's frame after the caller's temporary string is gone.
    co_await WaitUntil([flag] { return *flag; }, token);
    log.push_back(name);
}

Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

Task<> FailAfterFrames(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw InvalidOperationException(message);
}

}  // namespace

TEST_F(CombinatorsTest, AlreadyCompleteInputsGiveTheLowestIndexAtOnce) {
    // Index 0 is still pending, 1 has succeeded and 2 is cancelled: the lowest finished index
    // wins, so the cancelled task has no effect.
    auto race = WhenAny(AsTask(NextFrame()), Task<>::Completed(), Task<>::FromCanceled());
    ASSERT_EQ(race.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(race.GetResult(), 1);
    // Here the cancelled task has the lowest index, and the race ends cancelled although the other
    // input succeeded.
    auto canceledFirst = WhenAny(Task<>::FromCanceled(), Task<>::Completed());
    EXPECT_EQ(canceledFirst.Status(), TaskStatus::Canceled);
}

TEST_F(CombinatorsTest, SameFrameRaceGoesToTheEarlierWaitAndTheLoserNeverRunsOn) {
    bool open = false;
    // The lambda is kept in a variable because its coroutine reads the captures through the lambda
    // object after suspending. Calling a temporary lambda instead would leave them dangling at the
    // first wait.
    auto body = [&]() -> Task<int> {
        auto losers = CancellationTokenSource();
        auto linked = CancellationTokenSource::CreateLinkedTokenSource({losers.Token()});
        int winner = co_await WhenAny(WaitThenRecord(log, "a", &open, linked.Token()),
                                      WaitThenRecord(log, "b", &open, linked.Token()));
        // The body resumes as soon as "a" has recorded, before "b" gets its turn in the same poll
        // run. Cancelling at this point, through the linked source, is what keeps "b" out of the
        // log.
        losers.Cancel();
        log.push_back("race over");
        co_return winner;
    };
    auto race = body();
    runtime.Step();
    open = true;  // both conditions hold in the same poll run
    runtime.Step();
    ASSERT_TRUE(race.IsCompleted());
    EXPECT_EQ(race.GetResult(), 0);
    // One more frame, in which a loser that was still waiting would show up in the log.
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "race over"}));
}

TEST_F(CombinatorsTest, TypedRaceGivesIndexAndValueAndFailuresPropagate) {
    // The second input ends after one frame and the first after three, so the result pairs index 1
    // with its value 10.
    auto typed = WhenAny(std::vector<Task<int>>{ValueAfterFrames(3, 30), ValueAfterFrames(1, 10)});
    runtime.RunUntil([&] { return typed.IsCompleted(); }, 10);
    EXPECT_EQ(typed.GetResult(), (std::pair<int32_t, int>(1, 10)));

    auto faulted = WhenAny(FailAfterFrames(1, "first"), AsTask(DelayFrame(5)));
    runtime.RunUntil([&] { return faulted.IsCompleted(); }, 10);
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
}

TEST_F(CombinatorsTest, LosersThatFailLaterAreNeverPublished) {
    int published = 0;
    UnobservedExceptions::SetListener([&](const std::exception_ptr&) { ++published; });
    {
        // NextFrame wins in the first step, and the other input fails one frame later. By then the
        // race's handle is gone and nobody is left to look at the failure.
        auto race = WhenAny(AsTask(NextFrame()), FailAfterFrames(2, "late loser"));
        runtime.Step();
        EXPECT_EQ(race.GetResult(), 0);
    }
    // Enough frames to get well past the loser's failure in its second frame.
    for (int i = 0; i < 4; ++i) runtime.Step();
    EXPECT_EQ(published, 0);
}

TEST_F(CombinatorsTest, WhenAllWaitsForEveryTaskThenReportsTheLowestIndexFault) {
    // After two steps both failures and the cancellation are in, yet the join still waits for
    // index 0, which needs a third. It then reports "second" from index 1, although index 2 failed
    // a frame earlier.
    auto all = WhenAll(AsTask(DelayFrame(3)), FailAfterFrames(2, "second"), FailAfterFrames(1, "first by time"),
                       Task<>::FromCanceled());
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(all.IsCompleted());
    runtime.Step();
    ASSERT_EQ(all.Status(), TaskStatus::Faulted);
    try {
        all.GetResult();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "second");
    }
    // The results keep the order of the inputs, not the order of finishing: the last one is done
    // from the start and the first ends last.
    auto values = WhenAll(std::vector<Task<int>>{ValueAfterFrames(2, 1), ValueAfterFrames(1, 2), Task<int>::FromResult(3)});
    runtime.RunUntil([&] { return values.IsCompleted(); }, 5);
    EXPECT_EQ(values.GetResult(), (std::vector<int>{1, 2, 3}));
    auto canceled = WhenAll(Task<>::Completed(), Task<>::FromCanceled());
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
}

TEST_F(CombinatorsTest, SuppressCancellationThrowGivesPairsAndKeepsFaults) {
    CancellationTokenSource source;
    // A task without a value gives just the flag, true for cancelled; one with a value gives the
    // flag and the value.
    auto canceled = SuppressCancellationThrow(NextFrame(source.Token()));
    auto finished = SuppressCancellationThrow(ValueAfterFrames(1, 5));
    auto faulted = SuppressCancellationThrow(FailAfterFrames(1, "kept"));
    source.Cancel();
    runtime.Step();
    EXPECT_EQ(canceled.GetResult(), true);
    EXPECT_EQ(finished.GetResult(), (std::pair<bool, int>(false, 5)));
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
}

TEST_F(CombinatorsTest, WithCancellationEndsAtTheNextUpdateAfterTheToken) {
    TaskCompletionSource<int> never;
    CancellationTokenSource source;
    auto watched = WithCancellation(never.GetTask(), source.Token());
    runtime.Step();
    source.Cancel();
    // Cancel doesn't end the watched task inside its own call; the status changes in the next
    // step.
    EXPECT_EQ(watched.Status(), TaskStatus::Pending);
    runtime.Step();
    EXPECT_EQ(watched.Status(), TaskStatus::Canceled);

    TaskCompletionSource<int> soon;
    // The source is a temporary, gone at the end of this statement, so its token must stay usable
    // without it. The result then passes through without a step.
    auto passed = WithCancellation(soon.GetTask(), CancellationTokenSource().Token());
    soon.TrySetResult(9);
    EXPECT_EQ(passed.GetResult(), 9);
}

TEST(Cancellation, LinkedSourcesFollowEveryParent) {
    Runtime runtime;
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    auto grandchild = CancellationTokenSource::CreateLinkedTokenSource({linked.Token()});
    // Cancellation travels down the links, through linked to grandchild, but not up or sideways: a
    // stays untouched.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(grandchild.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    // Linking to an already-cancelled token starts cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), b.Token()})
                    .IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(Cancellation, CallbacksRunOnceInOrderAndTheFirstFailureIsRethrown) {
    Runtime runtime;
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    std::vector<std::string> order;
    auto r1 = parent.Token().Register([&] {
        // Every linked token is already flagged when the first callback runs.
        order.push_back(child.IsCancellationRequested() ? "parent 1 (child flagged)" : "parent 1");
        // The failure doesn't stop the callbacks after it: the child's still runs. Cancel throws
        // afterwards, and it throws this exception, not the TimeoutException from the second
        // callback.
        throw InvalidOperationException("first");
    });
    auto r2 = parent.Token().Register([&] { throw TimeoutException("second"); });
    auto r3 = child.Token().Register([&] { order.push_back("child"); });
    auto removed = parent.Token().Register([&] { order.push_back("removed"); });
    removed.Dispose();
    EXPECT_THROW(parent.Cancel(), InvalidOperationException);
    // A second Cancel neither throws nor calls anything again, so the order below has each entry
    // once.
    parent.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"parent 1 (child flagged)", "child"}));
    bool late = false;
    // Registering on a token that is already cancelled runs the callback inside Register.
    auto r4 = parent.Token().Register([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST(Cancellation, ADisposedSourceNeverCancels) {
    Runtime runtime;
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    bool called = false;
    auto registration = child.Token().Register([&] { called = true; });
    child.CancelAfter(0.05);
    // Disposal has to cut off three routes at once: the timer started above, the parent's Cancel
    // and the source's own Cancel.
    child.Dispose();
    parent.Cancel();
    child.Cancel();
    for (int i = 0; i < 10; ++i) runtime.Step();
    EXPECT_FALSE(child.IsCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(Cancellation, CancelAfterIsFrameClockedInUnscaledTime) {
    Runtime runtime;
    // Scaled time now stands still, so the timer can only come due if it counts unscaled time.
    runtime.SetTimeScale(0);
    CancellationTokenSource source;
    source.CancelAfter(0.1);
    // Five frames make 5/60, about 0.083 seconds, short of 0.1; the sixth brings it to 6/60 = 0.1
    // and the source cancels within that step.
    for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 60.0);
    EXPECT_FALSE(source.IsCancellationRequested());
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(source.IsCancellationRequested());
}

}  // namespace quorvex::tests::CombinatorsTest
