#pragma once

#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/IGameState.h"

namespace quorvex {

// Base of every game state. A state object runs once; GameManager creates it at request time.
//
// A state is cancelled when it is switched away or the manager is disposed, and the manager
// expects it to end *normally* then: a state that ends as cancelled during a switch ends the
// whole run with an error. Wrap the body in EndOnCancellation so that its own cancellation
// becomes a normal end while real failures still propagate:
//
//     class GameStateHub final : public GameStateBase<GameStateHub::Context> {
//     public:
//         struct Context { bool fromLevel = false; };
//     protected:
//         platform::Task<> OnRun(platform::CancellationToken token) override {
//             return EndOnCancellation(Loop(token), token);
//         }
//         void OnSuspend() override {}
//         void OnResume() override {}
//     };
template <typename TContext>
class GameStateBase : public IGameStateWithContext<TContext> {
public:
    platform::Task<> Run(TContext ctx, platform::CancellationToken cancellationToken) override {
        _isRunning = true;
        _context = std::move(ctx);
        return OnRun(std::move(cancellationToken));
    }
    bool isRunning() const override { return _isRunning; }
    bool isSuspended() const override { return _suspended; }
    void Suspend() override {
        _suspended = true;
        OnSuspend();
    }
    void Resume() override {
        _suspended = false;
        OnResume();
    }

    const TContext& context() const { return _context; }

protected:
    virtual platform::Task<> OnRun(platform::CancellationToken cancellationToken) = 0;
    virtual void OnSuspend() = 0;
    virtual void OnResume() = 0;

    // For a state that records what it decided in its own context (the hub's chosen trial).
    TContext& mutableContext() { return _context; }

    // A cancellation seen after `token` was cancelled ends the task normally; a cancellation from
    // elsewhere (a caller's own token, a timeout) and every other failure pass through.
    static platform::Task<> EndOnCancellation(platform::Task<> body, platform::CancellationToken token) {
        try {
            co_await body;
        } catch (const platform::OperationCanceledException&) {
            if (!token.IsCancellationRequested()) throw;
        }
    }

private:
    TContext _context{};
    bool _suspended = false;
    bool _isRunning = false;
};

}  // namespace quorvex
