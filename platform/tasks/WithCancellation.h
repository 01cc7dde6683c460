/*
 * Races a task against a cancellation token through a fresh result state, which takes whichever
 * ending comes first. The input's completion callback copies its outcome into the result, while a
 * watch polled in the Update phase cancels the result once the token fires. The token ends the
 * returned task and does not stop the input.
 */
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
    // The weak reference lets the result die while watched; the next Poll then finds it gone and
    // removes the watch.
    CancellationWatch(std::weak_ptr<TaskStateBase> result, CancellationToken token)
        : _result(std::move(result)), _token(std::move(token)) {}
    std::coroutine_handle<> Poll(Runtime&) override {
        auto result = _result.lock();
        if (result && !result->IsDone() && !_token.IsCancellationRequested()) return nullptr;
        if (result && !result->IsDone()) result->TrySetCanceled();
        // The watch owns itself, so no member may be touched after this line; the no-op handle can
        // be resumed harmlessly.
        delete this;
        return std::noop_coroutine();
    }
    void Abandon() override { delete this; }

private:
    std::weak_ptr<TaskStateBase> _result;
    CancellationToken _token;
};

// Call this with a finished source: a status other than Canceled or Faulted is taken as success,
// and its value is read.
template <typename T>
void CopyOutcome(TaskState<T>& result, TaskState<T>& source) {
    if (source.status == TaskStatus::Canceled) result.TrySetCanceled(source.error);
    else if (source.status == TaskStatus::Faulted) result.TrySetException(source.error);
    else if constexpr (std::is_void_v<T>) result.TrySetResult();
    else result.TrySetResult(*source.value);
}

}  // namespace detail

// The task's own outcome, or Canceled at the next Update run after the token fires.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
    auto result = std::make_shared<detail::TaskState<T>>();
    auto wrap = [&] {
        if constexpr (std::is_void_v<T>) return Task<T>(std::static_pointer_cast<detail::TaskStateBase>(result));
        else return Task<T>(result);
    };
    auto* input = static_cast<detail::TaskState<T>*>(task.state().get());
    if (!input) {
        if constexpr (std::is_void_v<T>) result->TrySetResult();
        return wrap();
    }
    if (token.IsCancellationRequested()) {
        input->observed = true;
        result->TrySetCanceled();
        return wrap();
    }
    // The callback shares ownership of the result but holds the input by raw pointer, so it must
    // run while the input state is alive.
    input->OnCompleted([result, input] { detail::CopyOutcome(*result, *input); });
    // An input that had already finished may have ended the result by now, and a token that cannot
    // fire needs no polling.
    if (!result->IsDone() && token.CanBeCanceled())
        Runtime::Current().EnqueueWait(Phase::Update, new detail::CancellationWatch(result, token));
    return wrap();
}

}  // namespace platform
