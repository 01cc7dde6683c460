/*
 * Starts file reads on a worker, steps the runtime until each task completes, and checks the
 * bytes, the exception or the canceled status it ends with.
 */
#include "platform/files/AsyncFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::AsyncFileTest {

namespace {

// The worker takes real time, so frames are paced until the task is back.
template <typename T>
bool StepUntilDone(Runtime& runtime, const Task<T>& task) {
    // 5000 rounds of at least 1 ms give the worker five seconds or more; after that the result is
    // false and the caller's ASSERT ends the test.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.IsCompleted();
}

}  // namespace

TEST(AsyncFile, ReadsOffTheMainThreadAndReportsFailuresAndCancellation) {
    TempFolder folder;
    Runtime runtime;
    File::WriteAllText(folder / "save.psv", "bytes");

    auto read = AsyncFile::ReadAllBytesAsync(folder / "save.psv");
    ASSERT_TRUE(StepUntilDone(runtime, read));
    EXPECT_EQ(read.GetResult(), (std::vector<uint8_t>{'b', 'y', 't', 'e', 's'}));

    auto missing = AsyncFile::ReadAllBytesAsync(folder / "missing");
    ASSERT_TRUE(StepUntilDone(runtime, missing));
    EXPECT_THROW(missing.GetResult(), FileNotFoundException);

    // The file holds five bytes, one more than the limit of 4 passed here.
    auto tooLarge = AsyncFile::ReadAllBytesAsync(folder / "save.psv", {}, 4);
    ASSERT_TRUE(StepUntilDone(runtime, tooLarge));
    EXPECT_THROW(tooLarge.GetResult(), UnreadableFileException);

    CancellationTokenSource source;
    auto canceled = AsyncFile::ReadAllBytesAsync(folder / "save.psv", source.Token());
    // Canceled before a frame is stepped, so the task must end as canceled even if the worker has
    // already read the file.
    source.Cancel();
    ASSERT_TRUE(StepUntilDone(runtime, canceled));
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
}

}  // namespace quorvex::tests::AsyncFileTest
