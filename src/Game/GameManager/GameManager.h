/*
 * Declares the state manager and the handle that it moves from its queue to its stack. The public
 * methods only read or dispose; changes come in through the three protected Core methods, which
 * the templates in IGameManager call with type-erased requests. No lock guards the members, so
 * callers have to be on the thread that runs the loop.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/di/IObjectResolver.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Game/GameManager/IGameManager.h"
#include "Messages/Game/States.h"

namespace quorvex {

class GameManager final : public IGameManager,
                          public platform::IRequestHandler<IsStateInHierarchyRequest, IsStateInHierarchyResponse>,
                          public platform::IDisposable {
public:
    GameManager(std::shared_ptr<platform::IObjectResolver> diContainer,
                std::shared_ptr<platform::IPublisher<GameStateChangedMessage>> stateChangePublisher);

    std::string GetBreadcrumbs() const override;
    std::string GetCurrentState() const override;
    bool IsCurrentOriginatingFromStateByName(const std::string& stateName) const override;
    IsStateInHierarchyResponse Invoke(const IsStateInHierarchyRequest& request) override;
    void Dispose() override;

protected:
    platform::Task<> StartWithStateCore(GameStateRequest request, platform::CancellationToken token) override;
    platform::Task<> EnqueuePushStateCore(GameStateRequest request, platform::CancellationToken token) override;
    void EnqueueSwitchStateCore(GameStateRequest request) override;

private:
    // One requested state, from the request until it leaves the stack. Copies share the state
    // object and the completion.
    struct StateHandle {
        std::shared_ptr<IGameState> state;
        std::string name;
        // True for the initial state and for switches, which replace the stack; false for pushes,
        // which go on top of it.
        bool isRootState = false;
        // Starts the run; called by MainLoop the first time the state is on top.
        std::function<platform::Task<>()> activation;
        // Pending until the run has ended or the request was dropped.
        std::shared_ptr<platform::TaskCompletionSource<>> completion;
        // Cancels this state alone, apart from the caller's and the run's tokens.
        platform::CancellationTokenSource cancellation;
    };

    StateHandle CreateStateHandle(const GameStateRequest& request, bool isRootState, platform::CancellationToken token);
    static platform::Task<> RunState(std::shared_ptr<IGameState> state, GameStateRequest request,
                                     std::shared_ptr<platform::TaskCompletionSource<>> completion,
                                     platform::CancellationTokenSource linked);
    platform::Task<> MainLoop(GameStateRequest initial, platform::CancellationToken token);
    platform::Task<> PushWhenTopPopped(GameStateRequest request, platform::CancellationToken token);
    void Enqueue(StateHandle handle);
    // Ends the pushes that came while a switch waited, once the switch has cancelled their callers.
    void CancelPushesBehindSwitch();
    bool IsTopPendingCompletion() const;
    bool IsInStateHierarchy(const std::string& stateName) const;

    std::shared_ptr<platform::IObjectResolver> _diContainer;
    std::shared_ptr<platform::IPublisher<GameStateChangedMessage>> _stateChangePublisher;
    std::vector<StateHandle> _stateStack;
    // Names of the activated states, bottom first; can be one shorter than the stack until a new
    // top is activated.
    std::vector<std::string> _breadcrumbs;
    // Token of the current run, reset to an empty one when the run completes.
    platform::CancellationToken _runCancellation;
    // The one request the loop takes next.
    std::optional<StateHandle> _queuedRequest;
    // Completions of pushes that were dropped because a switch held the slot.
    std::vector<std::shared_ptr<platform::TaskCompletionSource<>>> _pushesBehindSwitch;
    platform::CancellationTokenSource _disposeCancellation;
    std::shared_ptr<platform::TaskCompletionSource<>> _disposedSignal;
    bool _wasDisposed = false;
};

}  // namespace quorvex
