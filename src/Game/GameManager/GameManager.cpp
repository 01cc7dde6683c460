/*
 * Keeps a stack of game states and runs one loop over it. MainLoop activates or resumes the top
 * state, then waits until that state ends, a request is queued or the manager is disposed. Push
 * and switch calls leave the stack alone: they build a StateHandle and put it in the single slot
 * _queuedRequest, which the loop polls. A push suspends the top and goes above it, while a switch
 * first cancels and awaits the whole stack. The outcome of a state travels through its completion
 * source, which the loop and the pusher both await.
 */
#include "Game/GameManager/GameManager.h"

#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/runtime/Phase.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/ForgetContexts.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;
using platform::TaskCompletionSource;

namespace {

std::string Names(const GameStateRequest& request) { return request.stateName + ", " + request.contextName; }

}  // namespace

GameManager::GameManager(std::shared_ptr<platform::IObjectResolver> diContainer,
                         std::shared_ptr<platform::IPublisher<GameStateChangedMessage>> stateChangePublisher)
    : _diContainer(std::move(diContainer)),
      _stateChangePublisher(std::move(stateChangePublisher)),
      _disposedSignal(std::make_shared<TaskCompletionSource<>>()) {
    GameLogger::LogInformation("[GameManager] Constructing");
}

// The state object is created at request time, so a failed creation reaches the caller who asked
// for it; the state's Run starts later, when MainLoop calls activation.
GameManager::StateHandle GameManager::CreateStateHandle(const GameStateRequest& request, bool isRootState,
                                                        CancellationToken token) {
    auto state = request.create(*_diContainer);
    if (!state) throw platform::InvalidOperationException("Failed to create state instance");
    StateHandle handle;
    handle.state = state;
    handle.name = request.stateName;
    handle.isRootState = isRootState;
    handle.completion = std::make_shared<TaskCompletionSource<>>();
    handle.activation = [this, state, request, completion = handle.completion, own = handle.cancellation.Token(),
                         token = std::move(token)] {
        // Linked at activation because _runCancellation is read at that moment. The state is
        // cancelled by its caller's token, by the handle's own source (a switch or Dispose) or by
        // the run's token.
        auto linked = CancellationTokenSource::CreateLinkedTokenSource({token, own, _runCancellation});
        return RunState(state, request, completion, std::move(linked));
    };
    return handle;
}

// Turns the outcome of the run into the status of completion, the only place MainLoop looks, since
// it starts this task with Forget. The parameters are taken by value so that the coroutine owns
// them, the linked source included, for as long as the state runs.
Task<> GameManager::RunState(std::shared_ptr<IGameState> state, GameStateRequest request,
                             std::shared_ptr<TaskCompletionSource<>> completion, CancellationTokenSource linked) {
    GameLogger::LogInformation("[GameManager] Run game state - " + request.stateName + ", with context - " +
                               request.contextText);
    try {
        // request.run is called inside the try because it can throw before it returns a task, as
        // it does for a state of the wrong context type.
        const bool cancelled = co_await platform::SuppressCancellationThrow(request.run(state, linked.Token()));
        if (cancelled) completion->TrySetCanceled();
        else completion->TrySetResult();
    } catch (...) {
        completion->TrySetException(std::current_exception());
    }
}

Task<> GameManager::StartWithStateCore(GameStateRequest request, CancellationToken token) {
    GameLogger::LogInformation("[GameManager] Starting with initial state (" + Names(request) + ")");
    // A request left over from before this run is not carried into it; its caller is released as
    // cancelled.
    if (_queuedRequest) {
        _queuedRequest->completion->TrySetCanceled();
        _queuedRequest.reset();
    }
    CancelPushesBehindSwitch();
    _runCancellation = token;
    try {
        _stateStack.push_back(CreateStateHandle(request, true, token));
    } catch (...) {
        // Creation failed, so no run exists: the token is dropped again and the caller gets the
        // failure through the task, not as a throw.
        _runCancellation = {};
        return Task<>::FromException(std::current_exception());
    }
    return MainLoop(std::move(request), std::move(token));
}

// Ends when the stack is empty, the token is cancelled or the manager is disposed. A state's
// failure, or a cancellation that neither the token nor Dispose caused, leaves as an exception and
// ends the run.
Task<> GameManager::MainLoop(GameStateRequest initial, CancellationToken token) {
    while (!_stateStack.empty() && !token.IsCancellationRequested()) {
        StateHandle top = _stateStack.back();
        // A state below the top can end on its own token while another covers it (the level's
        // heartbeat warning under a pause); it leaves when it surfaces, without a resume.
        if (top.state->isRunning() && top.completion->Status() != platform::TaskStatus::Pending) {
            GameLogger::LogInformation("[GameManager] Removing Ended State (" + top.name + ")");
            _stateStack.pop_back();
            if (!_breadcrumbs.empty()) _breadcrumbs.pop_back();
            // The task has already ended, so this does not wait; it is here to rethrow a failure
            // or cancellation that happened while the state was covered.
            co_await top.completion->GetTask();
            continue;
        }
        // A state is activated once: GameStateBase never clears its running flag, so a later
        // return to the top only resumes it. The crumb is added before the message goes out, so
        // subscribers already find the state in GetBreadcrumbs.
        const bool activate = !top.state->isRunning();
        if (activate) _breadcrumbs.push_back(top.name);
        _stateChangePublisher->Publish(GameStateChangedMessage{top.name});
        if (activate) {
            GameLogger::LogInformation("[GameManager] Activating State (" + top.name + ")");
            TaskExtensions::Forget(top.activation(), ForgetContexts::GameManager1);
        } else if (top.state->isSuspended()) {
            GameLogger::LogInformation("[GameManager] Resuming State (" + top.name + ")");
            top.state->Resume();
        }

        // The poll has a source of its own so that it can be stopped after the race. Without that,
        // a round that ends because the state ended would leave its poll running.
        auto pollSource = CancellationTokenSource::CreateLinkedTokenSource({token, _disposeCancellation.Token()});
        Task<> poll = platform::AsTask(
            platform::WaitUntil([this] { return _queuedRequest.has_value(); }, platform::Phase::Update, pollSource.Token()));
        std::vector<Task<>> racers;
        racers.push_back(top.completion->GetTask());
        racers.push_back(poll);
        racers.push_back(_disposedSignal->GetTask());
        Task<int32_t> race = platform::WhenAny(std::move(racers));
        bool interrupted = false;
        try {
            co_await race;
        } catch (const platform::OperationCanceledException&) {
            // A top state that ends as cancelled for any other reason takes the whole run down
            // with it.
            if (!token.IsCancellationRequested() && !_wasDisposed) throw;
            interrupted = true;
        }
        pollSource.Cancel();
        if (_wasDisposed) break;
        // Only the run's token leads here, so the loop condition fails next; the waiting callers
        // are released first.
        if (interrupted) {
            if (_queuedRequest) _queuedRequest->completion->TrySetCanceled();
            _queuedRequest.reset();
            CancelPushesBehindSwitch();
            continue;
        }

        // Without a request the top ended by itself, and the next round resumes what lies below.
        // If a push is waiting as well, it goes on top first and the ended state is removed when
        // it surfaces.
        if (!_queuedRequest) {
            _stateStack.pop_back();
            if (!_breadcrumbs.empty()) _breadcrumbs.pop_back();
            continue;
        }
        // The slot is emptied before anything is awaited, so a request made during a switch finds
        // it free.
        StateHandle next = std::move(*_queuedRequest);
        _queuedRequest.reset();
        if (next.cancellation.IsCancellationRequested()) {
            next.completion->TrySetCanceled();
            CancelPushesBehindSwitch();
            continue;
        }
        if (next.isRootState) {
            // With A, B and C on the stack, C is cancelled first and A last, and only then are the
            // ends awaited. Waiting in between could hang, because a lower state may itself be
            // waiting for one above it.
            std::vector<Task<>> ends;
            while (!_stateStack.empty()) {
                StateHandle handle = _stateStack.back();
                _stateStack.pop_back();
                GameLogger::LogInformation("[GameManager] Cancelling State (" + handle.name + ")");
                handle.cancellation.Cancel();
                ends.push_back(handle.completion->GetTask());
            }
            // Has to come before the waits: a state on its way out may still be waiting for a push
            // that was dropped behind this switch, and could not end until that is released.
            CancelPushesBehindSwitch();
            // The first failure is kept until the other states have ended too. Rethrown after
            // that, it ends the run before the new root state is pushed.
            std::exception_ptr failure;
            for (auto& end : ends) {
                try {
                    co_await end;
                } catch (...) {
                    if (!failure) failure = std::current_exception();
                }
            }
            if (failure) std::rethrow_exception(failure);
            _breadcrumbs.clear();
        } else {
            GameLogger::LogInformation("[GameManager] Suspending State (" + top.name + ")");
            top.state->Suspend();
        }
        // Nothing is started here; the next round finds this state on top, not yet running, and
        // activates it.
        _stateStack.push_back(std::move(next));
    }
    // From here on the loop takes no more requests, so callers still waiting are released.
    if (_queuedRequest) _queuedRequest->completion->TrySetCanceled();
    _queuedRequest.reset();
    CancelPushesBehindSwitch();
    _runCancellation = {};
    GameLogger::LogInformation("[GameManager] Completed run with initial state (" + Names(initial) + ")");
}

// The returned task lasts as long as the pushed state: it ends with that state's result, failure
// or cancellation, or as cancelled when the request is dropped.
Task<> GameManager::EnqueuePushStateCore(GameStateRequest request, CancellationToken token) {
    if (_wasDisposed) return Task<>::FromCanceled();
    // The top has ended but the loop has not popped it yet; a push now would suspend a finished
    // state and sit on top of it.
    if (IsTopPendingCompletion()) return PushWhenTopPopped(std::move(request), std::move(token));
    GameLogger::LogInformation("[GameManager] Enqueue push state (" + Names(request) + ")");
    StateHandle handle = CreateStateHandle(request, false, token);
    // Taken before the handle is moved into the queue.
    Task<> completion = handle.completion->GetTask();
    Enqueue(std::move(handle));
    return completion;
}

Task<> GameManager::PushWhenTopPopped(GameStateRequest request, CancellationToken token) {
    auto waitSource = CancellationTokenSource::CreateLinkedTokenSource({token, _disposeCancellation.Token()});
    auto wait = platform::WaitWhile([this] { return IsTopPendingCompletion(); }, platform::Phase::Update,
                                    waitSource.Token());
    co_await wait;
    // Goes through the whole check again, since the manager may have been disposed or another top
    // may have ended during the wait.
    co_await EnqueuePushStateCore(std::move(request), std::move(token));
}

void GameManager::EnqueueSwitchStateCore(GameStateRequest request) {
    if (_runCancellation.IsCancellationRequested()) {
        GameLogger::LogWarning("[GameManager] Switch state rejected - run is aborted, (" + Names(request) + ")");
        return;
    }
    if (_wasDisposed) return;
    GameLogger::LogInformation("[GameManager] Enqueue switch state (" + Names(request) + ")");
    // There is no caller's token for a switch: the new root ends through its own source or the
    // run's token.
    Enqueue(CreateStateHandle(request, true, {}));
}

// The caller of a request that is replaced before the loop took it would otherwise wait for ever.
void GameManager::Enqueue(StateHandle handle) {
    // A waiting switch outranks a push: the switch would cancel the pushed state at once, and a
    // push in its place loses it (a level start whose energy is already spent).
    if (_queuedRequest && _queuedRequest->isRootState && !handle.isRootState) {
        GameLogger::LogWarning("[GameManager] Push state dropped - a switch is waiting (" + handle.name + ")");
        // The caller is not cancelled yet. It may be a state whose own token is still live, and
        // EndOnCancellation would then pass the cancellation on as an error and end the run. It is
        // released once the switch has cancelled the stack.
        _pushesBehindSwitch.push_back(handle.completion);
        return;
    }
    // There is one slot, so the newer request replaces the older one, whose caller sees a
    // cancellation.
    if (_queuedRequest) _queuedRequest->completion->TrySetCanceled();
    _queuedRequest = std::move(handle);
}

void GameManager::CancelPushesBehindSwitch() {
    // The member is emptied first, so a push that a resumed caller makes during the loop cannot
    // change the list being walked.
    auto pushes = std::exchange(_pushesBehindSwitch, {});
    for (const auto& completion : pushes) completion->TrySetCanceled();
}

// Counts only a normal end; a top that failed or was cancelled does not hold a push back.
bool GameManager::IsTopPendingCompletion() const {
    return !_stateStack.empty() && _stateStack.back().completion->Status() == platform::TaskStatus::Succeeded;
}

bool GameManager::IsInStateHierarchy(const std::string& stateName) const {
    // Crumbs are added on activation, so a queued or just pushed state is not found yet.
    for (const auto& crumb : _breadcrumbs)
        if (crumb == stateName) return true;
    return false;
}

// Joins the crumbs from the bottom of the stack up: A with B above it gives "A > B".
std::string GameManager::GetBreadcrumbs() const {
    std::string joined;
    for (const auto& crumb : _breadcrumbs) {
        if (!joined.empty()) joined += " > ";
        joined += crumb;
    }
    return joined;
}

// Reads the stack, so it can name a pushed state shortly before its crumb exists.
std::string GameManager::GetCurrentState() const { return _stateStack.empty() ? std::string() : _stateStack.back().name; }

bool GameManager::IsCurrentOriginatingFromStateByName(const std::string& stateName) const {
    return IsInStateHierarchy(stateName);
}

IsStateInHierarchyResponse GameManager::Invoke(const IsStateInHierarchyRequest& request) {
    return IsStateInHierarchyResponse{IsInStateHierarchy(request.stateName)};
}

// Cancels the states from the top down without waiting for them to end. A second call does
// nothing.
void GameManager::Dispose() {
    if (_wasDisposed) return;
    GameLogger::LogInformation("[GameManager] Disposing");
    while (!_stateStack.empty()) {
        StateHandle handle = _stateStack.back();
        _stateStack.pop_back();
        GameLogger::LogInformation("[GameManager] Cancelling State (" + handle.name + ")");
        if (!handle.cancellation.IsCancellationRequested()) handle.cancellation.Cancel();
    }
    if (_queuedRequest) {
        GameLogger::LogInformation("[GameManager] Cancelling Queued State Change (" + _queuedRequest->name + ")");
        _queuedRequest->completion->TrySetCanceled();
        // The queued state holds its dependencies, this manager among them: kept, the two
        // would keep each other, and the scope's systems with them, past the scope's end.
        _queuedRequest.reset();
    }
    CancelPushesBehindSwitch();
    // Set before the two wake-ups below: the loop reads this flag to tell disposal from a
    // cancellation it must rethrow.
    _wasDisposed = true;
    _disposeCancellation.Cancel();
    _disposedSignal->TrySetResult();
}

}  // namespace quorvex
