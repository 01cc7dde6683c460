/*
 * Drives the application through its states: Initial first, then Loading and Playing as one run,
 * with Restarting between runs and Error after a failure. RunState executes a state beside a
 * monitor, so that a fatal log message or an unobserved task failure, left in the shared
 * _exception cell, ends the state as its own exception would; Error is exempt. Restart only raises
 * a flag, which the loop started by the constructor answers with RunFromRestart. The flows hold
 * shared_from_this, so a shared_ptr must own the manager before Start or Dispose is called.
 */
#include "App/AppManager.h"

#include <utility>
#include <vector>

#include "platform/compat/Format.h"
#include "platform/core/EnumNames.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/ForgetContexts.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;

constexpr auto kAppStateNames = platform::MakeEnumNames<AppManager::AppState>({
    {AppManager::AppState::Initial, "Initial"}, {AppManager::AppState::Loading, "Loading"},
    {AppManager::AppState::Playing, "Playing"}, {AppManager::AppState::Restarting, "Restarting"},
    {AppManager::AppState::Error, "Error"}, {AppManager::AppState::Shutdown, "Shutdown"}
});

const char* AppManager::AppStateName(AppState state) { return kAppStateNames.NameOr(state, "Unknown").data(); }

AppManager::AppManager(std::shared_ptr<IAppFatalExceptionService> exceptionBuffer,
                       std::shared_ptr<IAppState> initialState, std::shared_ptr<IAppState> loadingState,
                       std::shared_ptr<IAppState> playingState, std::shared_ptr<IAppState> errorState,
                       std::shared_ptr<IAppState> restartingState, std::shared_ptr<IAppState> shutdownState,
                       std::shared_ptr<platform::IPublisher<AppRestartRequestedMessage>> restartRequestedMessagePublisher,
                       QuitFunction quit)
    : _restartRequestedMessagePublisher(std::move(restartRequestedMessagePublisher)),
      _exceptionBuffer(std::move(exceptionBuffer)),
      _exception(std::make_shared<PendingException>()),
      _quit(std::move(quit)) {
    GameLogger::LogInformation("[AppManager] : Constructing...");
    _appStates = {{AppState::Initial, std::move(initialState)},       {AppState::Loading, std::move(loadingState)},
                  {AppState::Playing, std::move(playingState)},       {AppState::Error, std::move(errorState)},
                  {AppState::Restarting, std::move(restartingState)}, {AppState::Shutdown, std::move(shutdownState)}};
    if (!_quit) _quit = [](int code) { platform::Runtime::Current().Quit(code); };
    Hook();
    // Forgotten tasks suppress cancellation themselves, so a cancellation that arrives is a fault;
    // with nobody listening a failure is only a line.
    platform::UnobservedExceptions::SetPropagateOperationCanceled(true);
    // MonitorRestart is started from the constructor, where shared_from_this does not work yet, so
    // unlike the other flows it keeps no reference to the manager.
    platform::UnobservedExceptions::SetUnobservedLogType(platform::LogType::Log);
    // The loop reads the manager only while the dispose token is live, and the destructor cancels it.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(MonitorRestart(_disposeCancellation.Token())),
                           ForgetContexts::AppManager1);
}

// The Shutdown state is not run from here: RunState needs shared_from_this, which no longer works
// in a destructor.
AppManager::~AppManager() {
    Unhook();
    _disposeCancellation.Cancel();
    if (_runCancellation) _runCancellation->Cancel();
}

void AppManager::Hook() {
    // The log hook holds the cell itself and not the manager, so a message arriving from another
    // thread while the manager goes away still has somewhere valid to write. The listener below
    // captures the bare this, so Unhook has to run before the manager is gone.
    auto pending = _exception;
    platform::Log::SetHook([pending](const std::string& condition, const std::string& stackTrace, platform::LogType type) {
        OnLogMessageReceived(*pending, condition, stackTrace,
                             type == platform::LogType::Exception || type == platform::LogType::Assert);
    });
    platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) { OnUnobservedTaskException(error); });
    _hooked = true;
}

void AppManager::Unhook() {
    // Dispose and the destructor both come here. The flag makes the second call do nothing, so it
    // cannot clear a hook that someone else has set in between.
    if (!_hooked) return;
    _hooked = false;
    platform::Log::ClearHook();
    platform::UnobservedExceptions::SetListener(nullptr);
}

void AppManager::OnLogMessageReceived(PendingException& pending, const std::string& condition,
                                      const std::string& stackTrace, bool fatal) {
    if (!fatal || pending.load()) return;
    // Threads may race here: the first one to fill the empty cell wins.
    std::shared_ptr<const AppInnerException> empty;
    pending.compare_exchange_strong(empty, std::make_shared<const AppInnerException>(condition, stackTrace, false, nullptr));
}

void AppManager::OnUnobservedTaskException(const std::exception_ptr& error) {
    std::shared_ptr<const platform::Exception> failure = platform::ToException(error);
    // Unlike a fatal log message, this replaces whatever is already in the cell. The true marks
    // the failure as unobserved, which is how ShowError picks its text.
    _exception->store(std::make_shared<const AppInnerException>(failure->Message(), failure->StackTrace(), true, failure));
}

void AppManager::Start() {
    GameLogger::LogInformation("[AppManager] : Starting");
    Task<> flow = RunInitial();
}

// The caller may be inside the very run that has to be cancelled, so the work is left to
// MonitorRestart. Several calls made before that loop wakes become one restart.
void AppManager::Restart() {
    _restartRequestedMessagePublisher->Publish(AppRestartRequestedMessage{});
    _shouldRestart = true;
}

AppResetResponse AppManager::Invoke(const AppResetRequest&) {
    Restart();
    return {};
}

void AppManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    GameLogger::LogInformation("[AppManager] Disposing");
    Unhook();
    _disposeCancellation.Cancel();
    if (_runCancellation) _runCancellation->Cancel();
    GameLogger::LogInformation("[AppManager] Executing shutdown flow");
    // The empty token is needed to get past the entry check of RunState, because the dispose token
    // has already been cancelled above.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(RunState(AppState::Shutdown, CancellationToken::None())),
                           ForgetContexts::AppManager2);
}

// Returns once the state finishes or a failure is recorded, and throws in the second case. A token
// already cancelled on entry means a quiet return without executing the state, not an exception.
Task<> AppManager::RunState(AppState state, CancellationToken token) {
    auto self = shared_from_this();
    if (token.IsCancellationRequested()) co_return;
    // A failure recorded before this state began must not end it.
    _exception->store(nullptr);
    GameLogger::LogInformation(platform::Format("[{0}] : Entering State {1}", "AppManager", AppStateName(state)));
    if (_stateObserver) _stateObserver(state);

    // Two sources, because the two tasks stop for different reasons: stateSource stops both the
    // state and its monitor, exceptionSource the monitor alone.
    CancellationTokenSource stateSource;
    CancellationTokenSource exceptionSource;
    auto stateLink = CancellationTokenSource::CreateLinkedTokenSource({stateSource.Token(), token, _disposeCancellation.Token()});
    auto monitorLink = CancellationTokenSource::CreateLinkedTokenSource(
        {exceptionSource.Token(), stateSource.Token(), token, _disposeCancellation.Token()});

    Task<> execution = _appStates.at(state)->Execute(stateLink.Token());
    // Error gets a monitor that never reports, so further failures logged while it is up cannot
    // end it or lead to another Error state.
    Task<> monitor = state == AppState::Error ? platform::Never(monitorLink.Token()).ToTask()
                                              : MonitorException(monitorLink.Token());
    std::vector<Task<>> race{execution, monitor};
    try {
        co_await platform::WhenAny(std::move(race));
    } catch (...) {
        // The state failed: the monitor has nothing left to watch.
        exceptionSource.Cancel();
        throw;
    }

    // Taking and clearing the cell is one atomic step. A failure found here counts even if the
    // state itself finished first. If the monitor finished first, the state may still be running,
    // so it is told to stop, but its end is not awaited.
    auto failure = _exception->exchange(nullptr);
    if (state != AppState::Error && failure) {
        stateSource.Cancel();
        failure->Throw();
    }
    exceptionSource.Cancel();
}

// Ends normally both when a failure is recorded and when the token is cancelled. It leaves the
// failure in the cell, since RunState is the one that takes it and throws.
Task<> AppManager::MonitorException(CancellationToken token) {
    auto self = shared_from_this();
    auto pending = _exception;
    std::function<bool()> isPending = [pending] { return pending->load() != nullptr; };
    while (true) {
        if (token.IsCancellationRequested()) co_return;
        Task<bool> wait = platform::SuppressCancellationThrow(platform::WaitUntil(isPending, token));
        co_await wait;
        if (token.IsCancellationRequested() || pending->load()) co_return;
    }
}

Task<> AppManager::RunInitial() {
    auto self = shared_from_this();
    // C++ does not allow co_await inside a catch block, so the exception is carried out of it and
    // handled afterwards. Run and RunFromRestart do the same.
    std::exception_ptr failure;
    try {
        co_await RunState(AppState::Initial, CancellationToken::None());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_await Run();
        co_return;
    }
    if (_disposeCancellation.IsCancellationRequested()) {
        GameLogger::LogWarning("[AppManager] : Initialization was cancelled");
        co_return;
    }
    bool cancelled = co_await ShowError(failure, "[AppManager] : Fatal exception while initializing:",
                                        "[AppManager] : Unobserved task exception while initializing:");
    // After a failed initialization there is nothing to restart from, so the application quits
    // with code -1 once the Error state ends. A failure in Run leads to a restart instead.
    if (!cancelled) _quit(-1);
}

Task<> AppManager::Run() {
    auto self = shared_from_this();
    if (_runCancellation) _runCancellation->Cancel();
    // A cancelled source stays cancelled, so each run needs a new one.
    _runCancellation.emplace();
    auto runLink = CancellationTokenSource::CreateLinkedTokenSource({_runCancellation->Token(), _disposeCancellation.Token()});
    CancellationToken runToken = runLink.Token();
    GameLogger::LogInformation("[AppManager] : *********");
    GameLogger::LogInformation("[AppManager] : Start Run");
    // RunFromRestart waits for this to become false, so a return that left it true would stall the
    // next restart.
    _isRunning = true;

    std::exception_ptr failure;
    try {
        co_await RunState(AppState::Loading, runToken);
        // If the token is cancelled between the two states, RunState returns at once and the run
        // ends here without a failure.
        co_await RunState(AppState::Playing, runToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        _isRunning = false;
        co_return;
    }
    // A cancellation is expected only while a restart is under way. One that a state raises for
    // its own reasons is shown as an error like any other failure. Once disposal has begun, no
    // failure is shown.
    if ((platform::IsCancellation(failure) && _isRestarting) || _disposeCancellation.IsCancellationRequested()) {
        GameLogger::LogWarning("[AppManager] : Run was cancelled or restarted");
        _isRunning = false;
        co_return;
    }
    bool cancelled = co_await ShowError(failure, "[AppManager] : Fatal exception while running:",
                                        "[AppManager] : Unobserved task exception while running:");
    _isRunning = false;
    if (!cancelled) Restart();
}

Task<> AppManager::MonitorRestart(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await platform::WaitUntil([this] { return _shouldRestart; }, token);
        // Cleared before the restart begins, so that a request made while it runs is not lost.
        _shouldRestart = false;
        // Not awaited, because RunFromRestart also awaits the run that follows. Waiting for it
        // would leave the loop deaf to restart requests for that whole run.
        Task<> restart = RunFromRestart();
    }
}

Task<> AppManager::RunFromRestart() {
    auto self = shared_from_this();
    if (_disposeCancellation.IsCancellationRequested()) {
        GameLogger::LogWarning("[AppManager] : Run was cancelled");
        co_return;
    }
    if (_isRestarting) {
        GameLogger::LogWarning("[AppManager] : Trying to restart, but restart already in progress!");
        co_return;
    }
    GameLogger::LogInformation("[AppManager] : Restarting...");
    // Set before the cancellation, because Run checks it to tell a restart from a failure and may
    // resume as soon as its token is cancelled.
    _isRestarting = true;
    if (_runCancellation) _runCancellation->Cancel();
    co_await platform::WaitWhile([this] { return _isRunning; });
    // A run that failed while being stopped may have called Restart itself after its Error state.
    // This restart serves that request too, so it is dropped.
    _shouldRestart = false;

    std::exception_ptr failure;
    try {
        co_await RunState(AppState::Restarting, _disposeCancellation.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (_disposeCancellation.IsCancellationRequested()) {
            GameLogger::LogWarning("[AppManager] : Restart was cancelled");
            _isRestarting = false;
            co_return;
        }
        bool cancelled = co_await ShowError(failure, "[AppManager] : Fatal exception while restarting:",
                                            "[AppManager] : Unobserved task exception while restarting:");
        if (cancelled) {
            _isRestarting = false;
            co_return;
        }
    }
    // Reached after a clean Restarting state and also after an Error state that ended without
    // being cancelled. The flag has to fall before Run, which lasts until the next run ends: left
    // set, it would turn away every later restart request.
    _isRestarting = false;
    co_await Run();
}

// Returns true if the Error state was cancelled, which tells the callers to stop, and false if it
// ended by itself, after which they quit, restart or go on to the next run. The failure is stored
// and pushed before that state starts.
Task<bool> AppManager::ShowError(std::exception_ptr failure, const char* fatalText, const char* unobservedText) {
    auto self = shared_from_this();
    std::shared_ptr<const platform::Exception> exception = platform::ToException(failure);
    auto* captured = dynamic_cast<const AppInnerException*>(exception.get());
    GameLogger::LogError(captured && captured->IsUnobservedTaskException() ? unobservedText : fatalText);
    LogExceptionToConsole(*exception);
    _lastFailure = exception;
    _exceptionBuffer->PushException(exception);
    co_return co_await platform::SuppressCancellationThrow(RunState(AppState::Error, _disposeCancellation.Token()));
}

// Writes one line per exception from the outermost inwards, then the trace of the innermost. An
// unobserved failure therefore shows its message at least twice, once for the AppInnerException
// and once for the exception it wraps.
void AppManager::LogExceptionToConsole(const platform::Exception& exception) {
    const platform::Exception* at = &exception;
    while (true) {
        GameLogger::LogError(std::string(at->TypeName()) + ": " + at->Message());
        if (!at->InnerException()) break;
        at = at->InnerException().get();
    }
    // Failures raised in C++ carry no trace unless one was handed in.
    const std::string& trace = at->StackTrace();
    GameLogger::LogError(trace.empty() ? std::string("Origin Stacktrace: not recorded") : "Origin Stacktrace:\n" + trace);
}

}  // namespace quorvex
