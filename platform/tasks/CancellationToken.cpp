/*
 * Carries out cancellation over a state shared by sources, tokens and linked children. Cancel and
 * an expired CancelAfter timer both end in CancelState, which flags the whole tree before it runs
 * any callback. Parents and children refer to each other weakly, so linking keeps neither alive.
 * Once a state is cancelled or disposed, a further Cancel or a pending timer has no effect on it.
 */
#include "platform/tasks/CancellationToken.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {


namespace {

using detail::CancellationState;

void CancelState(const std::shared_ptr<CancellationState>& state) {
    std::vector<std::shared_ptr<CancellationState>> flagged;
    // With every flag set first, a callback sees the whole tree as cancelled, and a nested Cancel
    // gathers nothing.
    state->FlagTree(flagged, state);
    std::exception_ptr first;
    for (auto& s : flagged) {
        // Taken out of the state because a callback may dispose its own subscription or the
        // source, which edits s->callbacks during the loop.
        auto callbacks = std::move(s->callbacks);
        s->callbacks.clear();
        for (auto& [id, callback] : callbacks) {
            try {
                callback();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
    }
    if (first) std::rethrow_exception(first);
}

// Polled at every Update run; cancels once its unscaled time has passed.
class CancelAfterEntry final : public WaitEntry {
public:
    CancelAfterEntry(std::weak_ptr<CancellationState> state, uint64_t generation, int64_t durationUs, int32_t frame)
        : _state(std::move(state)), _generation(generation), _durationUs(durationUs), _startFrame(frame) {}

    std::coroutine_handle<> Poll(Runtime& runtime) override {
        auto state = _state.lock();
        // CancelAfter raises the generation, so an entry from an earlier call retires here at its
        // next poll.
        if (!state || state->cancelled || state->disposed || state->timerGeneration != _generation) return Finish();
        // Time counts from the frame after the start. With 50000 us begun in frame 10 and deltas
        // of 16000, frame 13 reaches 48000 and frame 14 cancels at 64000.
        if (runtime.frameCount() <= _startFrame) return nullptr;
        _elapsedUs += runtime.unscaledDeltaMicros();
        if (_elapsedUs < _durationUs) return nullptr;
        try {
            CancelState(state);
        } catch (...) {
            // Caught so that the entry still reaches Finish and is freed.
            Log::LogException(std::current_exception());
        }
        return Finish();
    }
    void Abandon() override { delete this; }

private:
    std::coroutine_handle<> Finish() {
        // The object is gone after this, so callers must return at once without touching a member.
        delete this;
        return std::noop_coroutine();
    }
    std::weak_ptr<CancellationState> _state;
    uint64_t _generation;
    int64_t _durationUs;
    int32_t _startFrame;
    int64_t _elapsedUs = 0;
};

}  // namespace

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    // Disposal is tested first, so a source cancelled and then disposed no longer runs the
    // callback.
    if (!_state || _state->disposed) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    // Held weakly so that a subscription doesn't keep the state alive; disposing it later is then
    // harmless.
    std::weak_ptr<CancellationState> weak = _state;
    return Subscription([weak, id] {
        if (auto state = weak.lock())
            std::erase_if(state->callbacks, [id](auto& entry) { return entry.first == id; });
    });
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->cancelled; }
bool CancellationTokenSource::IsDisposed() const { return _state->disposed; }

void CancellationTokenSource::Cancel() { CancelState(_state); }

void CancellationTokenSource::CancelAfter(double seconds) {
    if (_state->cancelled || _state->disposed) return;
    auto& runtime = Runtime::Current();
    uint64_t generation = ++_state->timerGeneration;
    auto durationUs = Math::TruncateTo<int64_t>(std::round(seconds * 1e6));
    runtime.EnqueueWait(Phase::Update, new CancelAfterEntry(_state, generation, durationUs, runtime.frameCount()));
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    // Children stay listed, but FlagTree stops at a disposed state, so a parent's cancellation no
    // longer reaches them through this one.
    _state->callbacks.clear();
    for (auto& weakParent : _state->parents) {
        if (auto parent = weakParent.lock())
            std::erase_if(parent->children, [this](auto& c) {
                auto child = c.lock();
                return !child || child == _state;
            });
    }
    _state->parents.clear();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    auto state = std::make_shared<CancellationState>();
    for (auto& token : tokens) {
        auto& parent = token.state();
        if (!parent) continue;
        if (parent->cancelled) {
            // The flag alone is enough, as the new state has no callbacks or children yet.
            state->cancelled = true;
            continue;
        }
        if (parent->disposed) continue;
        // Sweeping expired children here keeps a long-lived parent's list from growing with each
        // link.
        std::erase_if(parent->children, [](auto& c) { return c.expired(); });
        parent->children.push_back(state);
        state->parents.push_back(parent);
    }
    return CancellationTokenSource(std::move(state));
}

}  // namespace platform
