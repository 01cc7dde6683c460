#pragma once

#include <cmath>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/runtime/Phase.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WaitEntry.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

enum class DelayType : uint8_t { Scaled, Unscaled };

namespace detail {

// A frame wait that lives inside the awaiting coroutine's frame and queues itself in its phase:
// awaiting one allocates nothing. Each poll tests the token first, so a cancelled wait never
// succeeds. Passing one where a task is wanted runs it in a small coroutine of its own.
template <typename Derived>
class FrameWait : public WaitEntry {
public:
    FrameWait(Phase phase, CancellationToken token) : _phase(phase), _token(std::move(token)) {}
    FrameWait(FrameWait&& other) noexcept : _phase(other._phase), _token(std::move(other._token)) {}
    FrameWait(const FrameWait&) = delete;

    bool await_ready() {
        if (_token.IsCancellationRequested()) {
            _canceled = true;
            return true;
        }
        return false;
    }
    void await_suspend(std::coroutine_handle<> awaiting) {
        _awaiting = awaiting;
        auto& runtime = Runtime::Current();
        static_cast<Derived*>(this)->OnQueued(runtime);
        runtime.EnqueueWait(_phase, this);
    }
    void await_resume() const {
        if (_canceled) throw OperationCanceledException();
    }

    std::coroutine_handle<> Poll(Runtime& runtime) override {
        if (_token.IsCancellationRequested()) {
            _canceled = true;
            return _awaiting;
        }
        return static_cast<Derived*>(this)->IsOver(runtime) ? _awaiting : nullptr;
    }

    Task<> ToTask() && { return Run(std::move(*static_cast<Derived*>(this))); }

private:
    static Task<> Run(Derived wait) { co_await wait; }

    Phase _phase;
    CancellationToken _token;
    std::coroutine_handle<> _awaiting;
    bool _canceled = false;
};

class YieldWait final : public FrameWait<YieldWait> {
public:
    using FrameWait::FrameWait;
    void OnQueued(Runtime&) {}
    bool IsOver(Runtime&) const { return true; }
};

class FrameCountWait final : public FrameWait<FrameCountWait> {
public:
    FrameCountWait(int32_t frames, Phase phase, CancellationToken token)
        : FrameWait(phase, std::move(token)), _frames(frames) {}
    FrameCountWait(FrameCountWait&&) noexcept = default;
    void OnQueued(Runtime& runtime) { _target = runtime.frameCount() + _frames; }
    bool IsOver(Runtime& runtime) const { return runtime.frameCount() >= _target; }

private:
    int32_t _frames;
    int32_t _target = 0;
};

class DelayWait final : public FrameWait<DelayWait> {
public:
    DelayWait(int64_t durationUs, DelayType type, Phase phase, CancellationToken token)
        : FrameWait(phase, std::move(token)), _durationUs(durationUs), _type(type) {}
    DelayWait(DelayWait&&) noexcept = default;
    void OnQueued(Runtime& runtime) { _startFrame = runtime.frameCount(); }
    bool IsOver(Runtime& runtime) {
        // The calling frame adds nothing, even when its phase is still to come.
        if (runtime.frameCount() <= _startFrame) return false;
        _elapsedUs += _type == DelayType::Scaled ? runtime.deltaMicros() : runtime.unscaledDeltaMicros();
        return _elapsedUs >= _durationUs;
    }

private:
    int64_t _durationUs;
    DelayType _type;
    int32_t _startFrame = 0;
    int64_t _elapsedUs = 0;
};

class PredicateWait final : public FrameWait<PredicateWait> {
public:
    PredicateWait(std::function<bool()> predicate, bool until, Phase phase, CancellationToken token)
        : FrameWait(phase, std::move(token)), _predicate(std::move(predicate)), _until(until) {}
    PredicateWait(PredicateWait&&) noexcept = default;
    void OnQueued(Runtime&) {}
    bool IsOver(Runtime&) const { return _predicate() == _until; }

private:
    std::function<bool()> _predicate;
    bool _until;
};

class NeverWait final : public FrameWait<NeverWait> {
public:
    using FrameWait::FrameWait;
    void OnQueued(Runtime&) {}
    bool IsOver(Runtime&) const { return false; }
};

}  // namespace detail

// Resumes at the next run of the phase; called during that run, in the next frame.
inline detail::YieldWait Yield(Phase phase = Phase::Update, CancellationToken token = {}) {
    return {phase, std::move(token)};
}

// Resumes at the phase's run in a later frame.
inline detail::FrameCountWait NextFrame(Phase phase = Phase::Update, CancellationToken token = {}) {
    return {1, phase, std::move(token)};
}
inline detail::FrameCountWait NextFrame(CancellationToken token) { return NextFrame(Phase::Update, std::move(token)); }

// Resumes at the phase's run in frame current + frames; 0 is Yield.
inline detail::FrameCountWait DelayFrame(int32_t frames, Phase phase = Phase::Update, CancellationToken token = {}) {
    return {frames < 0 ? 0 : frames, phase, std::move(token)};
}
inline detail::FrameCountWait DelayFrame(int32_t frames, CancellationToken token) {
    return DelayFrame(frames, Phase::Update, std::move(token));
}

// Sums the frames' deltas from the next frame on; a duration of 0 or less still takes a frame.
inline detail::DelayWait Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {},
                               Phase phase = Phase::Update) {
    return {Math::TruncateTo<int64_t>(std::round(seconds * 1e6)), type, phase, std::move(token)};
}
inline detail::DelayWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, std::move(token));
}
inline detail::DelayWait DelayMilliseconds(int64_t milliseconds, DelayType type = DelayType::Scaled,
                                           CancellationToken token = {}, Phase phase = Phase::Update) {
    return {milliseconds * 1000, type, phase, std::move(token)};
}

// The predicate is first tested at the next run of the phase, not at the call.
inline detail::PredicateWait WaitUntil(std::function<bool()> predicate, Phase phase = Phase::Update,
                                       CancellationToken token = {}) {
    return {std::move(predicate), true, phase, std::move(token)};
}
inline detail::PredicateWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), Phase::Update, std::move(token));
}
inline detail::PredicateWait WaitWhile(std::function<bool()> predicate, Phase phase = Phase::Update,
                                       CancellationToken token = {}) {
    return {std::move(predicate), false, phase, std::move(token)};
}
inline detail::PredicateWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), Phase::Update, std::move(token));
}

// Ends only by cancellation.
inline detail::NeverWait Never(CancellationToken token) { return {Phase::Update, std::move(token)}; }

}  // namespace platform
