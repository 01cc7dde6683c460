/*
 * Checks what becomes of failures in tasks nobody awaits. Each test hands tasks to a forgetting
 * helper, some finished beforehand and some finished afterwards through a completion source, then
 * reads what reached the process-wide unobserved-exception listener or the callbacks. A runtime is
 * created first, and it is stepped before the final counts are read, so that work still queued can
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "Utils/ForgotTaskException.h"
#include "Utils/TaskExtensions.h"

using namespace quorvex;
namespace quorvex::tests::TaskExtensionsTest {

using platform::TaskCompletionSource;

namespace {

// Stands in for the app's fatal-error capture: cancellations let through, everything recorded.
struct FatalListener {
    std::vector<std::shared_ptr<platform::Exception>> received;

    // The listener captures this, so the object has to stay where it was built and must not be
    // copied while it is registered.
    FatalListener() {
        platform::UnobservedExceptions::SetPropagateOperationCanceled(true);
        platform::UnobservedExceptions::SetListener(
            [this](const std::exception_ptr& e) { received.push_back(platform::ToException(e)); });
    }
    // The listener and its cancellation setting are global; without the reset a later exception
    // would call into a destroyed object.
    ~FatalListener() { platform::UnobservedExceptions::Reset(); }
};

enum class Outcome { Succeed, Fail, Cancel };

// The Try forms leave an already finished source as it is, so the table loop can call this a
// second time without changing the outcome or throwing.
void Finish(TaskCompletionSource<int>& source, Outcome outcome) {
    if (outcome == Outcome::Succeed) source.TrySetResult(7);
    if (outcome == Outcome::Fail) source.TrySetException(platform::InvalidOperationException("boom"));
    if (outcome == Outcome::Cancel) source.TrySetCanceled();
}

}  // namespace

TEST(TaskExtensions, ForgetReportsEveryFailureWithItsLabel) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool finishFirst;
        bool suppressCancellation;
        const char* innerType;  // nullptr: nothing reported
    };
    // Cancellation counts as a failure to report unless it is suppressed, and suppression hides
    // nothing else: the last row still reports its exception.
    const Case cases[] = {
        {"succeeded before", Outcome::Succeed, true, false, nullptr},
        {"succeeded later", Outcome::Succeed, false, false, nullptr},
        {"failed before", Outcome::Fail, true, false, "InvalidOperationException"},
        {"failed later", Outcome::Fail, false, false, "InvalidOperationException"},
        {"cancelled before", Outcome::Cancel, true, false, "TaskCanceledException"},
        {"cancelled later", Outcome::Cancel, false, false, "TaskCanceledException"},
        {"cancelled but suppressed", Outcome::Cancel, false, true, nullptr},
        {"failed though suppressed", Outcome::Fail, false, true, "InvalidOperationException"},
    };
    platform::Runtime runtime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh listener for each row, so one case's report cannot be counted in the next.
        FatalListener fatal;
        {
            // The source goes out of scope before the runtime is stepped, so a report must not
            // depend on the source still being there.
            TaskCompletionSource<int> source;
            if (c.finishFirst) Finish(source, c.outcome);
            if (c.suppressCancellation) {
                TaskExtensions::Forget(platform::SuppressCancellationThrow(source.GetTask()), "GameManager1");
            } else {
                TaskExtensions::Forget(source.GetTask(), "GameManager1");
            }
            // A task that has already ended is dealt with inside the call itself, before any step
            // of the runtime.
            if (c.finishFirst) {
                EXPECT_EQ(fatal.received.size(), c.innerType ? 1u : 0u) << "read at once";
            }
            Finish(source, c.outcome);
        }
        runtime.Step();
        if (!c.innerType) {
            EXPECT_TRUE(fatal.received.empty());
            continue;
        }
        // Exactly one report is required; this also catches a failure published both at once and
        // again on the step.
        ASSERT_EQ(fatal.received.size(), 1u);
        const auto* forgot = dynamic_cast<const ForgotTaskException*>(fatal.received[0].get());
        ASSERT_NE(forgot, nullptr);
        // The wrapper's message is fixed. The label given to the call travels in the context, and
        // the original exception is kept as the inner one.
        EXPECT_EQ(forgot->Message(), "ForgotTaskException");
        EXPECT_EQ(forgot->Context(), "GameManager1");
        ASSERT_NE(forgot->InnerException(), nullptr);
        EXPECT_STREQ(forgot->InnerException()->TypeName(), c.innerType);
    }
}

TEST(TaskExtensions, ForgetWithParameterRoutesTheOutcome) {
    platform::Runtime runtime;
    FatalListener fatal;
    std::vector<std::string> calls;
    const auto onSuccess = [&](int value) { calls.push_back("success " + std::to_string(value)); };
    const auto onCanceled = [&] { calls.push_back("canceled"); };
    const auto onError = [&](const std::exception_ptr& e) { calls.push_back(std::string("error ") + platform::ToException(e)->Message()); };
    using Pair = std::pair<bool, int>;

    // The pair's first member says whether the task was cancelled, its second is the value:
    // {false, 4} gives "success 4", while {true, 0} goes to the cancel callback and its 0 is
    // ignored.
    TaskExtensions::ForgetWithParameter<int>(platform::Task<Pair>::FromResult({false, 4}), "tag", onSuccess, onCanceled, onError);
    TaskExtensions::ForgetWithParameter<int>(platform::Task<Pair>::FromResult({true, 0}), "tag", onSuccess, onCanceled, onError);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 4", "canceled"})) << "finished tasks run at once";

    calls.clear();
    TaskCompletionSource<Pair> pending;
    TaskExtensions::ForgetWithParameter<int>(pending.GetTask(), "tag", onSuccess, onCanceled, onError);
    EXPECT_TRUE(calls.empty());
    // The error callback runs within this call, which is why "error late" comes before the line
    // added by the next task.
    pending.TrySetException(platform::TimeoutException("late"));
    // An exception thrown by the success callback itself also lands in the error callback.
    TaskExtensions::ForgetWithParameter<int>(
        platform::Task<Pair>::FromResult({false, 1}), "tag", [](int) { throw platform::InvalidOperationException("in success"); },
        onCanceled, onError);
    EXPECT_EQ(calls, (std::vector<std::string>{"error late", "error in success"}));

    // Without onError a failure vanishes; a failing onError is published as it is.
    TaskExtensions::ForgetWithParameter<int>(platform::Task<Pair>::FromException(platform::MakeExceptionPtr(platform::TimeoutException())),
                                             "tag", onSuccess, onCanceled, nullptr);
    TaskExtensions::ForgetWithParameter<int>(platform::Task<Pair>::FromResult({true, 0}), "tag", nullptr,
                                             [] { throw platform::KeyNotFoundException("in canceled"); },
                                             [](const std::exception_ptr& e) { std::rethrow_exception(e); });
    runtime.Step();
    // One report from two failures: the timeout without an error callback left none, and the
    // rethrown exception arrives under its own type, not wrapped with the tag.
    ASSERT_EQ(fatal.received.size(), 1u);
    EXPECT_STREQ(fatal.received[0]->TypeName(), "KeyNotFoundException");
    EXPECT_EQ(fatal.received[0]->Message(), "in canceled");
}

}  // namespace quorvex::tests::TaskExtensionsTest
