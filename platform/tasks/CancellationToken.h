#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

namespace detail {

// Shared by a source, its tokens and its linked children.

struct CancellationState : std::enable_shared_from_this<CancellationState> {
    bool cancelled = false;
    bool disposed = false;
    uint64_t nextId = 1;
    uint64_t timerGeneration = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    std::vector<std::weak_ptr<CancellationState>> children;
    std::vector<std::weak_ptr<CancellationState>> parents;

    void FlagTree(std::vector<std::shared_ptr<CancellationState>>& flagged, const std::shared_ptr<CancellationState>& self) {
        if (cancelled || disposed) return;
        cancelled = true;
        flagged.push_back(self);
        for (auto& weakChild : children)
            if (auto child = weakChild.lock()) child->FlagTree(flagged, child);
    }
};

}  // namespace detail
// A view of a cancellation source. The default token (None) never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // Runs the callback on cancellation, in registration order with the others; at once when the
    // token is already cancelled. Disposing the subscription unregisters it.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

    const std::shared_ptr<detail::CancellationState>& state() const { return _state; }
    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

// A shared handle: copies cancel the same tokens. Dropping the handle does not dispose it, so a
// linked source goes on following its parents for as long as its tokens are in use.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Flags this source and its linked descendants, then runs their callbacks once each in
    // registration order; the first exception a callback threw is rethrown after all have run.
    // Again, or after Dispose, does nothing.
    void Cancel();
    // Cancels at an Update run once the unscaled time has passed; a later call replaces it.
    void CancelAfter(double seconds);
    // Unlinks from the parents; a disposed source never cancels.
    void Dispose();

    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    bool operator==(const CancellationTokenSource& other) const { return _state == other._state; }

private:
    explicit CancellationTokenSource(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform
