#include "platform/tasks/Tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"

using namespace platform;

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
