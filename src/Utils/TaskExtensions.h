#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// How a task is let go. A failure of a forgotten task, a cancellation included, is never silent:
// it reaches the unobserved-exception channel as a ForgotTaskException carrying the label.
class TaskExtensions {
public:
    // A task already finished is read at once, without registering anything.
    static void Forget(const platform::Task<>& task, std::string context);
    template <typename T>
    static void Forget(const platform::Task<T>& task, std::string context) {
        Forget(static_cast<platform::Task<>>(task), std::move(context));
    }
    // Forgets the task with its cancellation taken as a normal end; other failures still report.
    template <typename T>
    static void ForgetQuietly(platform::Task<T> task, std::string context) {
        Forget(platform::SuppressCancellationThrow(std::move(task)), std::move(context));
    }

    // Routes the outcome of a cancellation-suppressed task to the callbacks, any of which may be
    // empty. A failure of the task or of a callback goes to onError, or nowhere without one; a
    // failure of onError itself is published unchanged. The tag is not used.
    template <typename T>
    static void ForgetWithParameter(platform::Task<std::pair<bool, T>> task, const std::string& tag,
                                    std::function<void(T)> onSuccess, std::function<void()> onCanceled,
                                    std::function<void(const std::exception_ptr&)> onError) {
        static_cast<void>(tag);
        Route(std::move(task), std::move(onSuccess), std::move(onCanceled), std::move(onError));
    }

private:
    static void Report(platform::detail::TaskStateBase& state, const std::string& context);
    static void PublishUnchanged(const std::exception_ptr& error);

    template <typename T>
    static platform::Task<> Route(platform::Task<std::pair<bool, T>> task, std::function<void(T)> onSuccess,
                                  std::function<void()> onCanceled,
                                  std::function<void(const std::exception_ptr&)> onError) {
        std::exception_ptr failure;
        try {
            auto outcome = co_await task;
            if (outcome.first) {
                if (onCanceled) onCanceled();
            } else if (onSuccess) {
                onSuccess(std::move(outcome.second));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure || !onError) co_return;
        try {
            onError(failure);
        } catch (...) {
            PublishUnchanged(std::current_exception());
        }
    }
};

}  // namespace quorvex
