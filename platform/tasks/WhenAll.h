/*
 * Joins several tasks into one that ends once the last of them has. JoinAll counts the pending
 * inputs and hangs a callback on each; the callback that brings the count to zero settles the
 * result, and make builds the success value for the overload that called.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

template <typename Result, typename Input, typename Make>
Task<Result> JoinAll(std::vector<Input> tasks, Make make) {
    auto result = std::make_shared<TaskState<Result>>();
    auto inputs = std::make_shared<std::vector<Input>>(std::move(tasks));
    // Shared by the callbacks and changed without a lock, so inputs must not complete on two
    // threads at once.
    auto remaining = std::make_shared<size_t>(0);
    // Ends after every input has ended: the lowest-index fault, else a cancellation, else the
    // results in argument order.
    auto settle = [result, inputs, make] {
        for (auto& task : *inputs)
            if (task.Status() == TaskStatus::Faulted) {
                result->TrySetException(task.state()->error);
                return;
            }
        for (auto& task : *inputs)
            if (task.Status() == TaskStatus::Canceled) {
                result->TrySetCanceled(task.state()->error);
                return;
            }
        make(*result, *inputs);
    };
    for (auto& task : *inputs) {
        if (!task.state()) continue;
        task.state()->observed = true;
        if (!task.IsCompleted()) ++*remaining;
    }
    // Also true for an empty list, which succeeds at once.
    if (*remaining == 0) {
        settle();
        return Task<Result>(result);
    }
    // Must skip the same tasks as the count above: with three inputs, one already done, two
    // callbacks take remaining from 2 to 0.
    for (auto& task : *inputs) {
        if (!task.state() || task.IsCompleted()) continue;
        task.state()->AddContinuation({nullptr, [remaining, settle] {
                                           if (--*remaining == 0) settle();
                                       }});
    }
    return Task<Result>(result);
}

}  // namespace detail

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    return detail::JoinAll<void>(std::move(tasks), [](detail::TaskState<void>& result, auto&) { result.TrySetResult(); });
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return detail::JoinAll<std::vector<T>>(std::move(tasks), [](detail::TaskState<std::vector<T>>& result, auto& inputs) {
        std::vector<T> values;
        values.reserve(inputs.size());
        // Reached only if no input faulted or was canceled. The value is copied, since other
        // handles may share the task.
        for (auto& task : inputs) values.push_back(*task.state()->value);
        result.TrySetResult(std::move(values));
    });
}

template <typename... A>
    requires(sizeof...(A) >= 2)
Task<> WhenAll(A&&... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(A));
    (all.push_back(Task<>(AsTask(std::forward<A>(tasks)))), ...);
    return WhenAll(std::move(all));
}

}  // namespace platform
