#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/tasks/Tasks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/log/LogCapture.h"

using namespace platform;

namespace quorvex::tests::TaskTest {

namespace {

struct TasksTest : ::testing::Test {
    Runtime runtime;
    std::vector<std::string> log;
    void TearDown() override { UnobservedExceptions::Reset(); }
};

Task<int> Eager(std::vector<std::string>& log) {
    log.push_back("body");
    co_await NextFrame();
    log.push_back("after frame");
    co_return 7;
}

Task<int> Immediate() { co_return 3; }

Task<int> AddImmediate() {
    int a = co_await Immediate();
    int b = co_await Immediate();
    co_return a + b;
}

Task<> Throws() {
    co_await NextFrame();
    throw InvalidOperationException("broken");
}

Task<> CancelsItself() {
    co_await NextFrame();
    throw OperationCanceledException();
}

Task<> RecordAfter(std::vector<std::string>& log, Task<> wait, std::string name) {
    co_await wait;
    log.push_back(name);
}

}  // namespace

TEST_F(TasksTest, RunsEagerlyUpToTheFirstRealWait) {
    auto task = Eager(log);
    EXPECT_EQ(log, std::vector<std::string>{"body"});
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    EXPECT_THROW(task.GetResult(), InvalidOperationException);
    runtime.Step();
    EXPECT_EQ(task.GetResult(), 7);
    // Awaiting finished tasks continues at once: no frame passes.
    auto sum = AddImmediate();
    EXPECT_EQ(sum.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(sum.GetResult(), 6);
}

TEST_F(TasksTest, CancellationEndsAsCanceledAndFaultsAsFaulted) {
    auto faulted = Throws();
    auto canceled = CancelsItself();
    runtime.Step();
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(faulted.GetResult(), InvalidOperationException);
    EXPECT_THROW(canceled.GetResult(), OperationCanceledException);
}

TEST_F(TasksTest, SharedHandleResumesEveryAwaiterInAwaitOrder) {
    TaskCompletionSource<> source;
    auto first = RecordAfter(log, source.GetTask(), "first");
    auto second = RecordAfter(log, source.GetTask(), "second");
    EXPECT_TRUE(source.TrySetResult());
    // Resumed inside the completing call.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.Status(), TaskStatus::Succeeded);
}

namespace {

// Counts the copies made of it; moves are free.
struct Counted {
    std::string text;
    int* copies;
    Counted(std::string t, int* c) : text(std::move(t)), copies(c) {}
    Counted(const Counted& other) : text(other.text), copies(other.copies) { ++*copies; }
    Counted(Counted&&) = default;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = default;
};

Task<std::string> TakeText(Task<Counted> task) {
    const Counted taken = co_await std::move(task).Take();
    co_return taken.text;
}

}  // namespace

TEST_F(TasksTest, TakingMovesAValueNoOtherHandleHoldsAndCopiesAShared) {
    int copies = 0;
    // Finished and held by the taking handle alone: moved out.
    EXPECT_EQ(TakeText(Task<Counted>::FromResult(Counted("alone", &copies))).GetResult(), "alone");
    EXPECT_EQ(copies, 0);

    // Another handle still reads it whole.
    const auto shared = Task<Counted>::FromResult(Counted("shared", &copies));
    EXPECT_EQ(TakeText(shared).GetResult(), "shared");
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(shared.GetResult().text, "shared");

    // Pending at the wait: the source that completes it keeps its value.
    TaskCompletionSource<Counted> source;
    auto later = TakeText(source.GetTask());
    EXPECT_FALSE(later.IsCompleted());
    source.TrySetResult(Counted("later", &copies));
    EXPECT_EQ(later.GetResult(), "later");
    EXPECT_EQ(source.GetTask().GetResult().text, "later");

    auto failed = TakeText(Task<Counted>::FromException(std::make_exception_ptr(FormatException("bad"))));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.GetResult(), FormatException);
}

TEST_F(TasksTest, CompletedFactoriesAreAlreadyFinished) {
    EXPECT_EQ(Task<int>::FromResult(4).GetResult(), 4);
    EXPECT_EQ(Task<>::Completed().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Task<>::FromCanceled().Status(), TaskStatus::Canceled);
    auto failed = Task<int>::FromException(std::make_exception_ptr(FormatException("bad")));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.GetResult(), FormatException);
}

namespace {

struct Owner {
    bool* destroyed;
    ~Owner() { *destroyed = true; }
};

Task<> HoldsOwnerForever(bool* destroyed, bool* resumed) {
    Owner owner{destroyed};
    co_await WaitUntil([] { return false; });
    *resumed = true;
}

Task<> AwaitsNothingEver(TaskCompletionSource<> source, bool* resumed) {
    co_await source.GetTask();
    *resumed = true;
}

}  // namespace

TEST(TaskLifetime, DroppedTasksRunOnAndPendingFramesDieAtShutdownWithoutResuming) {
    bool destroyed = false, resumed = false, resumed2 = false;
    {
        Runtime runtime;
        std::vector<std::string> log;
        Eager(log);  // dropped at once: still runs to its end
        runtime.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"body", "after frame"}));
        const size_t before = detail::LiveFrameCount();
        HoldsOwnerForever(&destroyed, &resumed);
        // A frame that waits on a source only it holds would otherwise be a leak.
        AwaitsNothingEver(TaskCompletionSource<>(), &resumed2);
        runtime.Step();
        EXPECT_EQ(detail::LiveFrameCount(), before + 2);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(resumed2);
    EXPECT_EQ(detail::LiveFrameCount(), 0u);
}

namespace {

Task<> AwaitsAllOf(Task<> first, Task<> second, bool* resumed) {
    co_await WhenAll(std::move(first), std::move(second));
    *resumed = true;
}

}  // namespace

TEST(TaskLifetime, AJoinWhoseInputsNeverEndIsFreedAtShutdown) {
    // The join's callbacks on its inputs hold the inputs themselves: unless a frame destroyed
    // without ending drops its awaiters, that cycle outlives the runtime.
    bool destroyed = false, resumed = false, innerResumed = false;
    std::weak_ptr<detail::TaskStateBase> input;
    {
        Runtime runtime;
        auto first = HoldsOwnerForever(&destroyed, &innerResumed);
        input = first.state();
        AwaitsAllOf(std::move(first), HoldsOwnerForever(&destroyed, &innerResumed), &resumed);
        runtime.Step();
        EXPECT_FALSE(input.expired());
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(innerResumed);
    EXPECT_TRUE(input.expired());
    EXPECT_EQ(detail::LiveFrameCount(), 0u);
}

TEST(TaskLifetime, SlabsOfFramesThatAreAllFreeAreNotLeaks) {
#if defined(__SANITIZE_ADDRESS__)
    // Freed in the order they came, the frames of the first slabs sit behind a newer one in the
    // free list, linked through poisoned words only: the leak checker must still find them owned.
    {
        std::vector<void*> frames;
        for (int i = 0; i < 200; ++i) frames.push_back(detail::AllocateFrame(1000));
        for (void* frame : frames) detail::FreeFrame(frame, 1000);
        std::fill(frames.begin(), frames.end(), nullptr);
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#else
    GTEST_SKIP() << "the leak checker comes with AddressSanitizer";
#endif
}

TEST_F(TasksTest, UnobservedFailureChannel) {
    std::vector<std::string> seen;
    UnobservedExceptions::SetListener([&](const std::exception_ptr& e) { seen.push_back(GetTypeName(e)); });

    // A faulted task nobody looked at is published once, when its last handle goes.
    { auto t = Throws(); }
    runtime.Step();
    EXPECT_EQ(seen, std::vector<std::string>{"InvalidOperationException"});

    // An observed one is not; neither is a cancelled one.
    auto observed = Throws();
    runtime.Step();
    EXPECT_THROW(observed.GetResult(), InvalidOperationException);
    { auto t = CancelsItself(); }
    runtime.Step();
    EXPECT_EQ(seen.size(), 1u);

    // Cancellations reach the listener only with the propagate flag.
    UnobservedExceptions::Publish(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_EQ(seen.size(), 1u);
    UnobservedExceptions::SetPropagateOperationCanceled(true);
    UnobservedExceptions::Publish(std::make_exception_ptr(TaskCanceledException()));
    EXPECT_EQ(seen.back(), "TaskCanceledException");

    // From a worker the listener runs on the main thread, in the next frame's Begin.
    std::thread worker([] { UnobservedExceptions::Publish(std::make_exception_ptr(TimeoutException())); });
    worker.join();
    EXPECT_EQ(seen.size(), 2u);
    runtime.Step();
    EXPECT_EQ(seen.back(), "TimeoutException");
}

TEST_F(TasksTest, UnobservedFailureWithoutListenerIsLogged) {
    LogCapture capture;
    UnobservedExceptions::Publish(std::make_exception_ptr(InvalidOperationException("lost")));
    UnobservedExceptions::SetUnobservedLogType(LogType::Log);
    UnobservedExceptions::Publish(std::make_exception_ptr(InvalidOperationException("plain")));
    EXPECT_EQ(capture.Conditions(LogType::Exception), std::vector<std::string>{"InvalidOperationException: lost"});
    EXPECT_EQ(capture.Conditions(LogType::Log), std::vector<std::string>{"InvalidOperationException: plain"});
}

namespace {

Task<std::string> HopAndBack(std::atomic<bool>& onWorker) {
    const auto main = std::this_thread::get_id();
    co_await SwitchToThreadPool();
    onWorker = std::this_thread::get_id() != main;
    co_await SwitchToMainThread();
    co_return std::this_thread::get_id() == main ? "main" : "worker";
}

}  // namespace

TEST_F(TasksTest, WorkerHopAndBack) {
    std::atomic<bool> onWorker{false};
    auto task = HopAndBack(onWorker);
    // The worker may be slow to start on a loaded machine: give it real time between frames.
    EXPECT_TRUE(runtime.RunUntil(
        [&] {
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return task.IsCompleted();
        },
        10000));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(task.GetResult(), "main");
}

TEST_F(TasksTest, SwitchToMainThreadOnTheMainThreadIsImmediate) {
    auto task = []() -> Task<int> {
        co_await SwitchToMainThread();
        co_return 1;
    }();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

}  // namespace quorvex::tests::TaskTest
