#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/Task.h"

namespace platform {

class Component;

namespace detail {

struct RoutineState {
    std::coroutine_handle<> frame;
    bool running = false;  // inside a resumption
    bool stopped = false;
    bool finished = false;

    // The frame is destroyed, never resumed.
    void Stop();
    ~RoutineState();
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
            return Awaiter<decltype(AsTask(std::forward<A>(awaitable)))>{AsTask(std::forward<A>(awaitable)), state};
        }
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
