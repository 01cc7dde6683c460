#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/WaitEntry.h"
#include "platform/tasks/Task.h"

namespace platform {

class Component;

namespace detail {

struct RoutineState final : WaitEntry {
    std::coroutine_handle<> frame;
    bool running = false;  // inside a resumption
    bool stopped = false;
    bool finished = false;
    // A polled wait (a delay, a condition) in the frame, which the runtime polls through this
    // state: the state outlives a stopped frame, so the wait needs no task of its own. The state
    // keeps itself alive while queued.
    WaitEntry* awaited = nullptr;
    std::shared_ptr<RoutineState> queuedSelf;

    // The frame is destroyed, never resumed.
    void Stop();
    std::coroutine_handle<> Poll(Runtime& runtime) override;
    void Abandon() override;
    ~RoutineState() override;
};

// Runs the routine on to its next wait; a routine stopped meanwhile loses its frame then.
void ResumeRoutine(const std::shared_ptr<RoutineState>& state);

}  // namespace detail

// A frame routine that runs on a component, like a task but owned by it: deactivating the
// component's object or destroying it destroys the routine's frame without resuming it. The body
// awaits what tasks await (frame waits, delays, tasks); it starts when StartRoutine is called and
// runs at once up to its first wait. A failure that escapes the body is logged and ends it.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() {
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
                auto state = frame.promise().state;
                state->finished = true;
                state->frame = nullptr;
                frame.destroy();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <typename A>
        auto await_transform(A&& awaitable) {
            if constexpr (requires(std::remove_cvref_t<A>& wait, WaitEntry* proxy) { wait.SuspendThrough(proxy); }) {
                return PolledAwaiter<std::remove_cvref_t<A>>{std::forward<A>(awaitable), state};
            } else {
                return Awaiter<decltype(AsTask(std::forward<A>(awaitable)))>{AsTask(std::forward<A>(awaitable)), state};
            }
        }
    };

    // A polled wait is awaited in place, polled through the routine's state: no task is made.
    template <typename Wait>
    struct PolledAwaiter {
        Wait wait;
        std::shared_ptr<detail::RoutineState> state;

        bool await_ready() const noexcept { return wait.await_ready(); }
        void await_suspend(std::coroutine_handle<>) {
            state->awaited = &wait;
            state->queuedSelf = state;
            wait.SuspendThrough(state.get());
        }
        void await_resume() const { wait.await_resume(); }
    };

    template <typename TaskType>
    struct Awaiter {
        TaskType task;
        std::shared_ptr<detail::RoutineState> state;

        bool await_ready() const { return task.IsCompleted(); }
        void await_suspend(std::coroutine_handle<>) {
            std::weak_ptr<detail::RoutineState> weak = state;
            task.OnCompleted([weak] {
                if (auto routine = weak.lock()) detail::ResumeRoutine(routine);
            });
        }
        auto await_resume() { return task.GetResult(); }
    };

    Routine(Routine&& other) noexcept : _state(std::move(other._state)) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is dropped with its frame.
    ~Routine();

private:
    friend class Component;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

// Names a started routine for StopRoutine; it does not keep the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const {
        auto state = _state.lock();
        return state && !state->finished && !state->stopped;
    }

private:
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> _state;
};

}  // namespace platform
