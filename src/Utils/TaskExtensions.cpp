/*
 * Watches tasks nobody awaits and publishes their failures, at once for a finished task or from a
 * continuation for a pending one.
 */
#include "Utils/TaskExtensions.h"

#include <memory>

#include "platform/tasks/UnobservedExceptions.h"
#include "Utils/ForgotTaskException.h"

namespace quorvex {

void TaskExtensions::Forget(const platform::Task<>& task, std::string context) {
    const auto& state = task.state();
    // A task without a state has no outcome to report.
    if (!state) return;
    if (state->IsDone()) {
        state->observed = true;
        Report(*state, context);
        return;
    }
    // The continuation lives in the state and runs while it completes, so it may point at it.
    platform::detail::TaskStateBase* pending = state.get();
    state->OnCompleted([pending, context = std::move(context)] { Report(*pending, context); });
}

void TaskExtensions::Report(platform::detail::TaskStateBase& state, const std::string& context) {
    // Anything but success goes on, so a cancellation is wrapped and published as well.
    if (state.status == platform::TaskStatus::Succeeded) return;
    const ForgotTaskException wrapper(platform::ToException(state.error), context);
    platform::UnobservedExceptions::Publish(platform::MakeExceptionPtr(wrapper));
}

// Route calls this when onError itself throws; no label is added.
void TaskExtensions::PublishUnchanged(const std::exception_ptr& error) { platform::UnobservedExceptions::Publish(error); }

}  // namespace quorvex
