#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ThreadPool.h"

namespace quorvex::tests::LockstepWorkersTest {

namespace {

// A slow worker job whose answer comes back through the main-thread queue: in lockstep it lands
// in the very next frame however slow the machine is.
TEST(LockstepWorkers, AWorkerAnswerLandsInTheNextFrameWhateverItCosts) {
    platform::RuntimeOptions options;
    options.lockstepWorkers = true;
    platform::Runtime runtime(std::move(options));
    runtime.Step();

    int answeredInFrame = -1;
    for (int job = 0; job < 3; ++job) {
        answeredInFrame = -1;
        const int posted = runtime.frameCount();
        runtime.threadPool().Post([&answeredInFrame, &runtime] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            platform::MainThread::Post([&] { answeredInFrame = runtime.frameCount(); });
        });
        runtime.Step();
        EXPECT_EQ(answeredInFrame, posted + 1) << job;
    }
}

TEST(LockstepWorkers, WaitIdleReturnsOnceEveryJobRan) {
    platform::ThreadPool pool(2);
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i)
        pool.Post([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++done;
        });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 8);
    pool.WaitIdle();  // idle already: returns at once
    pool.Stop();
    pool.WaitIdle();  // stopped: never blocks
}

}  // namespace

}  // namespace quorvex::tests::LockstepWorkersTest
