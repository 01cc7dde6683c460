#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

namespace platform {

enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Canceled };

template <typename T = void>
class Task;

namespace detail {

// Every live coroutine frame of ours is linked here, so that the runtime can destroy the ones
// still suspended when it shuts down instead of leaking them or resuming into freed owners.
struct FrameNode {
    FrameNode* prev = nullptr;
    FrameNode* next = nullptr;
    std::coroutine_handle<> frame;
};

void RegisterFrame(FrameNode* node);
void UnregisterFrame(FrameNode* node);
// Destroys every registered frame without resuming it. Completions do nothing meanwhile.
void DestroyAllFrames();
size_t LiveFrameCount();
bool IsShuttingDown();
void SetShuttingDown(bool value);

// Coroutine frames come from blocks of their own, apart from the task states and everything else,
// so that the frames a phase run resumes one after another lie close together in memory.
void* AllocateFrame(size_t size);
void FreeFrame(void* frame, size_t size) noexcept;

void PublishUnobserved(const std::exception_ptr& error);
void ReportCallbackFailure(const std::exception_ptr& error);

struct Continuation {
    std::coroutine_handle<> handle;
    std::function<void()> callback;
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool observed = false;

    bool IsDone() const { return status != TaskStatus::Pending; }

    void AddContinuation(Continuation continuation);
    // Calls back at once when already done.
    void OnCompleted(std::function<void()> callback);

    bool TrySetException(std::exception_ptr e);
    bool TrySetCanceled(std::exception_ptr e = nullptr);
    // Called once the outcome is stored: resumes the awaiters in the order they began to await.
    void RunContinuations();

    void RethrowIfFailed() {
        observed = true;
        if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(error);
        if (status == TaskStatus::Pending) throw InvalidOperationException("The task has not yet completed.");
    }

    // Records the failure that ended a coroutine: a cancellation is an outcome of its own.
    void SetFromCurrentException(std::exception_ptr e);

    // For a frame destroyed before it ended: its awaiters will never run, and callbacks that
    // hold this state (a join holds its inputs) would otherwise keep it alive forever.
    void DropContinuations() {
        _first = {};
        _more.clear();
    }

private:
    Continuation _first;
    std::vector<Continuation> _more;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;

    template <typename U>
    bool TrySetResult(U&& v) {
        if (IsDone()) return false;
        value.emplace(std::forward<U>(v));
        status = TaskStatus::Succeeded;
        RunContinuations();
        return true;
    }

    const T& Result() {
        RethrowIfFailed();
        return *value;
    }
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        if (IsDone()) return false;
        status = TaskStatus::Succeeded;
        RunContinuations();
        return true;
    }
    void Result() { RethrowIfFailed(); }
};

// A coroutine's task state, with what it keeps for the frame while the frame lives. Kept out of the
// frame, whose promise is one pointer: a phase run resumes thousands of frames one after another,
// and the smaller they are, the more of them stay in the cache.
template <typename T>
class CoroutineState final : public TaskState<T> {
public:
    // Owns the state for the frame; released when the frame goes.
    std::shared_ptr<TaskState<T>> self;
    FrameNode node;
};

template <typename T>
struct PromiseBase {
    CoroutineState<T>* state;

    PromiseBase() {
        auto made = std::make_shared<CoroutineState<T>>();
        state = made.get();
        state->self = std::move(made);
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    static void* operator new(size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, size_t size) noexcept { FreeFrame(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) noexcept {
            // The frame goes before the awaiters run, so nothing can resume into it.
            std::shared_ptr<TaskState<T>> state = std::move(frame.promise().state->self);
            frame.destroy();
            state->RunContinuations();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { state->SetFromCurrentException(std::current_exception()); }

    ~PromiseBase() {
        UnregisterFrame(&state->node);
        if (!state->IsDone()) state->DropContinuations();
        // The last owner may be this one: the state goes when the local does.
        auto release = std::move(state->self);
    }
};

template <typename T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
        this->state->status = TaskStatus::Succeeded;
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { state->status = TaskStatus::Succeeded; }
};

}  // namespace detail

// A shared handle to an asynchronous operation. A coroutine returning Task runs at once up to its
// first wait that is not already complete. Handles may be copied and awaited by several callers;
// dropping every handle neither stops nor leaks the operation.
template <typename T>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsValid() const { return static_cast<bool>(_state); }

    // Returns or rethrows; a pending task throws InvalidOperationException.
    T GetResult() const {
        if (!_state) throw InvalidOperationException("The task has not yet completed.");
        return _state->Result();
    }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    void OnCompleted(std::function<void()> callback) const { _state->OnCompleted(std::move(callback)); }

    operator Task<void>() const;

    const std::shared_ptr<State>& state() const { return _state; }

    static Task FromResult(T value) {
        auto state = std::make_shared<State>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<State>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->IsDone(); }
        void await_suspend(std::coroutine_handle<> awaiting) { state->AddContinuation({awaiting, nullptr}); }
        T await_resume() { return state->Result(); }
    };
    Awaiter operator co_await() const {
        if (!_state) throw InvalidOperationException("Awaiting an empty task.");
        return Awaiter{_state};
    }

    // Awaited like the task, but a value that no other handle holds is moved out rather than
    // copied (a read's whole answer, say); this handle is spent.
    struct TakingAwaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->IsDone(); }
        void await_suspend(std::coroutine_handle<> awaiting) { state->AddContinuation({awaiting, nullptr}); }
        T await_resume() {
            const T& value = state->Result();
            if (state.use_count() == 1) return std::move(*state->value);
            return value;
        }
    };
    TakingAwaiter Take() && {
        if (!_state) throw InvalidOperationException("Awaiting an empty task.");
        return TakingAwaiter{std::move(_state)};
    }

private:
    std::shared_ptr<State> _state;
};

// The untyped task. A default-constructed one counts as already completed.
template <>
class Task<void> {
public:
    using promise_type = detail::Promise<void>;
    using State = detail::TaskStateBase;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return !_state || _state->IsDone(); }

    void GetResult() const {
        if (_state) _state->RethrowIfFailed();
    }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    void OnCompleted(std::function<void()> callback) const {
        if (_state) _state->OnCompleted(std::move(callback));
        else callback();
    }

    const std::shared_ptr<State>& state() const { return _state; }

    static Task Completed() { return Task(); }
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->IsDone(); }
        void await_suspend(std::coroutine_handle<> awaiting) { state->AddContinuation({awaiting, nullptr}); }
        void await_resume() {
            if (state) state->RethrowIfFailed();
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<State> _state;
};

template <typename T>
Task<T>::operator Task<void>() const {
    return Task<void>(std::static_pointer_cast<detail::TaskStateBase>(_state));
}

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
    this->state->node.frame = std::coroutine_handle<Promise<T>>::from_promise(*this);
    RegisterFrame(&this->state->node);
    return Task<T>(this->state->self);
}

inline Task<void> Promise<void>::get_return_object() {
    state->node.frame = std::coroutine_handle<Promise<void>>::from_promise(*this);
    RegisterFrame(&state->node);
    return Task<void>(std::static_pointer_cast<TaskStateBase>(state->self));
}

}  // namespace detail

// Anything awaitable that can also stand as a task (the frame waits) converts through AsTask.
template <typename T>
Task<T> AsTask(Task<T> task) {
    return task;
}

template <typename A>
    requires requires(A&& a) { std::forward<A>(a).ToTask(); }
auto AsTask(A&& awaitable) {
    return std::forward<A>(awaitable).ToTask();
}

}  // namespace platform
