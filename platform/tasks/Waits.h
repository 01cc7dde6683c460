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

// The token a frame wait tests. A token passed as a variable is borrowed, with no reference-count
// change, so the variable must outlive the wait: a parameter or local of the awaiting coroutine,
// or a member of an owner that the coroutine keeps alive. A temporary (source.Token(),
// std::move(token)) is moved in and held. A wait that becomes a task holds its token.
class WaitToken {
public:
    WaitToken() = default;
    WaitToken(const CancellationToken& token) : _state(token.state().get()) {}
    WaitToken(CancellationToken&& token) : _state(token.state().get()), _held(std::move(token)) {}

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    const bool* CancelFlag() const { return _state ? &_state->cancelled : nullptr; }
    void Hold() {
        if (_state && !_held.CanBeCanceled()) _held = CancellationToken(_state->shared_from_this());
    }

private:
    CancellationState* _state = nullptr;
    CancellationToken _held;
};

// The token of a wait made without one: nothing to test, hold or destroy.
struct NoToken {
    static constexpr bool IsCancellationRequested() { return false; }
    static constexpr const bool* CancelFlag() { return nullptr; }
    static constexpr void Hold() {}
};

// Yield, NextFrame, DelayFrame and Never. The phase loop resumes the bare coroutine when its frame
// comes, with no virtual call; the coroutine then tests the token, which so comes first at every
// poll. The wait lives in the awaiting coroutine's frame: awaiting it allocates nothing.
template <typename Token>
class FrameCountWait {
public:
    static constexpr int32_t NextRun = 0;
    static constexpr int32_t Forever = INT32_MAX;

    FrameCountWait(int32_t framesAhead, Phase phase, Token token = {})
        : _token(std::move(token)), _framesAhead(framesAhead), _phase(phase) {}
    FrameCountWait(FrameCountWait&&) noexcept = default;
    FrameCountWait(const FrameCountWait&) = delete;

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        Runtime::QueueFrameResume(_phase, _framesAhead, awaiting, _token.CancelFlag());
    }
    void await_resume() const {
        if (_token.IsCancellationRequested()) throw OperationCanceledException();
    }

    Task<> ToTask() && {
        _token.Hold();
        return Run(std::move(*this));
    }

private:
    static Task<> Run(FrameCountWait wait) { co_await wait; }

    [[no_unique_address]] Token _token;
    int32_t _framesAhead;
    Phase _phase;
};

using FrameWait = FrameCountWait<NoToken>;
using CancelableFrameWait = FrameCountWait<WaitToken>;

// A wait with a condition of its own, polled through WaitEntry at every run of its phase. Each
// poll tests the token first, so a cancelled wait never succeeds.
template <typename Derived>
class PolledWait : public WaitEntry {
public:
    PolledWait(Phase phase, WaitToken token) : _token(std::move(token)), _phase(phase) {}
    PolledWait(PolledWait&& other) noexcept : _token(std::move(other._token)), _phase(other._phase) {}
    PolledWait(const PolledWait&) = delete;

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        _awaiting = awaiting;
        auto& runtime = Runtime::Current();
        static_cast<Derived*>(this)->OnQueued(runtime);
        runtime.EnqueueWait(_phase, this);
    }
    void await_resume() const {
        if (_token.IsCancellationRequested()) throw OperationCanceledException();
    }

    // Queues the proxy in this wait's place: the proxy polls this wait itself and resumes what it
    // stands for (a routine, whose frame, and this wait in it, may go while queued). Poll then
    // hands back a non-null handle once the wait is over.
    void SuspendThrough(WaitEntry* proxy) {
        _token.Hold();
        _awaiting = std::noop_coroutine();
        auto& runtime = Runtime::Current();
        static_cast<Derived*>(this)->OnQueued(runtime);
        runtime.EnqueueWait(_phase, proxy);
    }

    std::coroutine_handle<> Poll(Runtime& runtime) override {
        if (_token.IsCancellationRequested()) return _awaiting;
        return static_cast<Derived*>(this)->IsOver(runtime) ? _awaiting : nullptr;
    }

    Task<> ToTask() && {
        _token.Hold();
        return Run(std::move(*static_cast<Derived*>(this)));
    }

private:
    static Task<> Run(Derived wait) { co_await wait; }

    WaitToken _token;
    std::coroutine_handle<> _awaiting;
    Phase _phase;
};

class DelayWait final : public PolledWait<DelayWait> {
public:
    DelayWait(int64_t durationUs, DelayType type, Phase phase, WaitToken token)
        : PolledWait(phase, std::move(token)), _durationUs(durationUs), _type(type) {}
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

class PredicateWait final : public PolledWait<PredicateWait> {
public:
    PredicateWait(std::function<bool()> predicate, bool until, Phase phase, WaitToken token)
        : PolledWait(phase, std::move(token)), _predicate(std::move(predicate)), _until(until) {}
    PredicateWait(PredicateWait&&) noexcept = default;
    void OnQueued(Runtime&) {}
    bool IsOver(Runtime&) const { return _predicate() == _until; }

private:
    std::function<bool()> _predicate;
    bool _until;
};

}  // namespace detail

// Every wait takes its token as a variable (borrowed: it must outlive the wait) or as a temporary
// (held); see detail::WaitToken.

// Resumes at the next run of the phase; called during that run, in the next frame.
inline detail::FrameWait Yield(Phase phase = Phase::Update) { return {detail::FrameWait::NextRun, phase}; }
inline detail::CancelableFrameWait Yield(Phase phase, detail::WaitToken token) {
    return {detail::CancelableFrameWait::NextRun, phase, std::move(token)};
}

// Resumes at the phase's run in a later frame.
inline detail::FrameWait NextFrame(Phase phase = Phase::Update) { return {1, phase}; }
inline detail::CancelableFrameWait NextFrame(Phase phase, detail::WaitToken token) {
    return {1, phase, std::move(token)};
}
inline detail::CancelableFrameWait NextFrame(detail::WaitToken token) {
    return NextFrame(Phase::Update, std::move(token));
}

// Resumes at the phase's run in frame current + frames; 0 is Yield.
inline detail::FrameWait DelayFrame(int32_t frames, Phase phase = Phase::Update) {
    return {frames < 0 ? detail::FrameWait::NextRun : frames, phase};
}
inline detail::CancelableFrameWait DelayFrame(int32_t frames, Phase phase, detail::WaitToken token) {
    return {frames < 0 ? detail::CancelableFrameWait::NextRun : frames, phase, std::move(token)};
}
inline detail::CancelableFrameWait DelayFrame(int32_t frames, detail::WaitToken token) {
    return DelayFrame(frames, Phase::Update, std::move(token));
}

// Sums the frames' deltas from the next frame on; a duration of 0 or less still takes a frame.
inline detail::DelayWait Delay(double seconds, DelayType type = DelayType::Scaled, detail::WaitToken token = {},
                               Phase phase = Phase::Update) {
    return {Math::TruncateTo<int64_t>(std::round(seconds * 1e6)), type, phase, std::move(token)};
}
inline detail::DelayWait Delay(double seconds, detail::WaitToken token) {
    return Delay(seconds, DelayType::Scaled, std::move(token));
}
inline detail::DelayWait DelayMilliseconds(int64_t milliseconds, DelayType type = DelayType::Scaled,
                                           detail::WaitToken token = {}, Phase phase = Phase::Update) {
    return {milliseconds * 1000, type, phase, std::move(token)};
}

// The predicate is first tested at the next run of the phase, not at the call.
inline detail::PredicateWait WaitUntil(std::function<bool()> predicate, Phase phase = Phase::Update,
                                       detail::WaitToken token = {}) {
    return {std::move(predicate), true, phase, std::move(token)};
}
inline detail::PredicateWait WaitUntil(std::function<bool()> predicate, detail::WaitToken token) {
    return WaitUntil(std::move(predicate), Phase::Update, std::move(token));
}
inline detail::PredicateWait WaitWhile(std::function<bool()> predicate, Phase phase = Phase::Update,
                                       detail::WaitToken token = {}) {
    return {std::move(predicate), false, phase, std::move(token)};
}
inline detail::PredicateWait WaitWhile(std::function<bool()> predicate, detail::WaitToken token) {
    return WaitWhile(std::move(predicate), Phase::Update, std::move(token));
}

// Ends only by cancellation.
inline detail::CancelableFrameWait Never(detail::WaitToken token) {
    return {detail::CancelableFrameWait::Forever, Phase::Update, std::move(token)};
}

}  // namespace platform
