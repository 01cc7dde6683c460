#pragma once

#include <memory>

#include "platform/tasks/Task.h"

namespace platform {

// A task completed by hand. The first TrySet call wins; later ones return false. Completion
// resumes the awaiters inside the call.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const {
        if constexpr (std::is_void_v<T>) return Task<T>(std::static_pointer_cast<detail::TaskStateBase>(_state));
        else return Task<T>(_state);
    }

    template <typename... U>
    bool TrySetResult(U&&... value) {
        return _state->TrySetResult(std::forward<U>(value)...);
    }
    bool TrySetException(std::exception_ptr error) { return _state->TrySetException(std::move(error)); }
    bool TrySetException(const Exception& error) { return TrySetException(MakeExceptionPtr(error)); }
    bool TrySetCanceled() { return _state->TrySetCanceled(); }

    TaskStatus Status() const { return _state->status; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace platform
