#pragma once

#include <memory>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

// Watches the token at every Update run until the result has ended one way or the other.
class CancellationWatch final : public WaitEntry {
public:
    CancellationWatch(std::weak_ptr<TaskStateBase> result, CancellationToken token)
        : _result(std::move(result)), _token(std::move(token)) {}
    std::coroutine_handle<> Poll() override {
        auto result = _result.lock();
        if (result && !result->IsDone() && !_token.IsCancellationRequested()) return nullptr;
        if (result && !result->IsDone()) result->TrySetCanceled();
        delete this;
        return std::noop_coroutine();
    }
    void Abandon() override { delete this; }

private:
    std::weak_ptr<TaskStateBase> _result;
    CancellationToken _token;
};

template <typename T, typename Copy>
Task<T> Follow(const Task<T>& task, const CancellationToken& token, Copy copy) {
    auto result = std::make_shared<TaskState<T>>();
    if (token.IsCancellationRequested()) {
        if (task.state()) task.state()->observed = true;
        result->TrySetCanceled();
        return Task<T>(result);
    }
    if (task.state()) {
        task.state()->OnCompleted([result, task, copy] {
            auto& state = *task.state();
            if (state.status == TaskStatus::Succeeded) copy(*result, state);
            else if (state.status == TaskStatus::Canceled) result->TrySetCanceled(state.error);
            else result->TrySetException(state.error);
        });
    } else {
        copy(*result, *std::make_shared<TaskState<T>>());
    }
    if (!result->IsDone() && token.CanBeCanceled())
        Runtime::Current().EnqueueWait(Phase::Update, new CancellationWatch(result, token));
    return Task<T>(result);
}

}  // namespace detail

// The task's own outcome, or Canceled at the next Update run after the token fires.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
    return detail::Follow<T>(task, token, [](detail::TaskState<T>& result, detail::TaskState<T>& source) {
        result.TrySetResult(*source.value);
    });
}

inline Task<> WithCancellation(const Task<>& task, const CancellationToken& token) {
    auto result = std::make_shared<detail::TaskState<void>>();
    if (token.IsCancellationRequested()) {
        if (task.state()) task.state()->observed = true;
        result->TrySetCanceled();
        return Task<>(std::static_pointer_cast<detail::TaskStateBase>(result));
    }
    task.OnCompleted([result, task] {
        if (task.Status() == TaskStatus::Succeeded) result->TrySetResult();
        else if (task.Status() == TaskStatus::Canceled) result->TrySetCanceled(task.Exception());
        else result->TrySetException(task.Exception());
    });
    if (!result->IsDone() && token.CanBeCanceled())
        Runtime::Current().EnqueueWait(Phase::Update, new detail::CancellationWatch(result, token));
    return Task<>(std::static_pointer_cast<detail::TaskStateBase>(result));
}

}  // namespace platform
