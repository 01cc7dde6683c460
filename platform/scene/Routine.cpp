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

std::coroutine_handle<> RoutineState::Poll(Runtime& runtime) {
    if (stopped || finished || !frame || !awaited) {
        // The frame went with the wait in it: nothing to resume.
        awaited = nullptr;
        auto release = std::move(queuedSelf);
        return std::noop_coroutine();
    }
    if (!awaited->Poll(runtime)) return nullptr;
    awaited = nullptr;
    auto keep = std::move(queuedSelf);
    ResumeRoutine(keep);
    return std::noop_coroutine();
}

void RoutineState::Abandon() {
    awaited = nullptr;
    auto release = std::move(queuedSelf);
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
