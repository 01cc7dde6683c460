#include "platform/scene/Routine.h"

#include "platform/log/Log.h"

namespace platform {
namespace detail {

void RoutineState::Stop() {
    if (stopped || finished) return;
    stopped = true;
    // A routine that stops itself is still running: its frame goes when the resumption returns
    // to its awaiter, which never resumes it again.
    if (frame && !running) {
        auto dying = std::exchange(frame, nullptr);
        dying.destroy();
    }
}

void ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->finished || !state->frame) return;
    auto keep = state;
    state->running = true;
    state->frame.resume();
    state->running = false;
    if (state->stopped && state->frame) {
        auto dying = std::exchange(state->frame, nullptr);
        dying.destroy();
    }
}

RoutineState::~RoutineState() {
    if (frame) frame.destroy();
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() { Log::LogException(std::current_exception()); }

Routine::~Routine() {
    if (_state) _state->Stop();
}

}  // namespace platform
