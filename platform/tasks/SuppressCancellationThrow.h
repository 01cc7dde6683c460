/*
 * Turns a task's cancellation into an ordinary result by completing a fresh state from a callback
 * on the input's state. Faults are passed on as exceptions. If the input is already done,
 * OnCompleted runs the callback at once, so the returned task is complete too.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/tasks/Task.h"

namespace platform {

// True when the task was cancelled. Never cancelled itself; a fault still propagates.
inline Task<bool> SuppressCancellationThrow(Task<> task) {
    auto result = std::make_shared<detail::TaskState<bool>>();
    // A task without a state counts as finished and not cancelled.
    if (!task.state()) {
        result->TrySetResult(false);
        return Task<bool>(result);
    }
    auto* input = task.state().get();
    input->OnCompleted([result, input] {
        auto& state = *input;
        if (state.status == TaskStatus::Canceled) result->TrySetResult(true);
        else if (state.status == TaskStatus::Faulted) result->TrySetException(state.error);
        else result->TrySetResult(false);
    });
    return Task<bool>(result);
}

// (cancelled, value); the value is default-constructed when cancelled.
template <typename T>
Task<std::pair<bool, T>> SuppressCancellationThrow(Task<T> task) {
    auto result = std::make_shared<detail::TaskState<std::pair<bool, T>>>();
    auto* input = task.state().get();
    // A raw pointer, since a shared one held by the state's own callback would form a cycle.
    input->OnCompleted([result, input] {
        auto& state = *input;
        if (state.status == TaskStatus::Canceled) result->TrySetResult(std::pair<bool, T>(true, T{}));
        else if (state.status == TaskStatus::Faulted) result->TrySetException(state.error);
        else result->TrySetResult(std::pair<bool, T>(false, *state.value));
    });
    return Task<std::pair<bool, T>>(result);
}

// The explicit Task<> selects the first overload.
template <typename A>
    requires requires(A&& a) { std::forward<A>(a).ToTask(); }
Task<bool> SuppressCancellationThrow(A&& wait) {
    return SuppressCancellationThrow(Task<>(std::forward<A>(wait).ToTask()));
}

}  // namespace platform
