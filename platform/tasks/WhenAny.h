#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

template <typename Result, typename Input, typename Make>
Task<Result> Race(std::vector<Input> tasks, Make make) {
    auto result = std::make_shared<TaskState<Result>>();
    auto finish = [result, make](int32_t index, auto& state) {
        if (result->IsDone()) return;
        if (state.status == TaskStatus::Succeeded) result->TrySetResult(make(index, state));
        else if (state.status == TaskStatus::Canceled) result->TrySetCanceled(state.error);
        else result->TrySetException(state.error);
    };
    // The losers are observed too: whatever they end with after the race is nobody's failure.
    for (auto& task : tasks)
        if (task.state()) task.state()->observed = true;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i].state() || tasks[i].IsCompleted()) {
            if (tasks[i].state()) finish(static_cast<int32_t>(i), *tasks[i].state());
            else if constexpr (std::is_same_v<Result, int32_t>) result->TrySetResult(static_cast<int32_t>(i));
            else throw ArgumentException("An empty task cannot take part in a race.", "tasks");
            return Task<Result>(result);
        }
    }
    // A continuation runs only from its own state, so it holds that state by plain pointer: a
    // strong one would keep a never-finishing input alive through itself.
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto* state = tasks[i].state().get();
        state->AddContinuation({nullptr, [finish, index = static_cast<int32_t>(i), state] { finish(index, *state); }});
    }
    return Task<Result>(result);
}

}  // namespace detail

// The index of the first task to end; among tasks already ended, the lowest index, at once. A
// faulted or cancelled winner fails the race the same way. The losers run on: cancel them
// through a linked source.
inline Task<int32_t> WhenAny(std::vector<Task<>> tasks) {
    return detail::Race<int32_t>(std::move(tasks), [](int32_t index, auto&) { return index; });
}

// The winner's index and result.
template <typename T>
Task<std::pair<int32_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    return detail::Race<std::pair<int32_t, T>>(
        std::move(tasks), [](int32_t index, detail::TaskState<T>& state) { return std::pair<int32_t, T>(index, *state.value); });
}

template <typename... A>
    requires(sizeof...(A) >= 2)
Task<int32_t> WhenAny(A&&... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(A));
    (all.push_back(Task<>(AsTask(std::forward<A>(tasks)))), ...);
    return WhenAny(std::move(all));
}

}  // namespace platform
