#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "App/FatalException/AppInnerException.h"
#include "App/FatalException/IAppFatalExceptionService.h"
#include "App/IAppState.h"
#include "Messages/App/Reset.h"

namespace quorvex {

// Runs the app states: Initial once, then Loading and Playing, with every state but Error raced
// against the pending fatal error. A fatal error during Initial ends in the error state and then
// quits; a later one, or a restart request, ends the run and starts Restarting, Loading and
// Playing again. Disposal runs Shutdown.
class AppManager final : public platform::IRequestHandler<AppResetRequest, AppResetResponse>,
                         public platform::IDisposable,
                         public std::enable_shared_from_this<AppManager> {
public:
    enum class AppState : int32_t { Initial = 0, Loading = 1, Playing = 2, Restarting = 3, Error = 4, Shutdown = 5 };
    static const char* AppStateName(AppState state);

    // Ends the process with the code; by default the runtime's quit.
    using QuitFunction = std::function<void(int)>;

    AppManager(std::shared_ptr<IAppFatalExceptionService> exceptionBuffer, std::shared_ptr<IAppState> initialState,
               std::shared_ptr<IAppState> loadingState, std::shared_ptr<IAppState> playingState,
               std::shared_ptr<IAppState> errorState, std::shared_ptr<IAppState> restartingState,
               std::shared_ptr<IAppState> shutdownState,
               std::shared_ptr<platform::IPublisher<AppRestartRequestedMessage>> restartRequestedMessagePublisher,
               QuitFunction quit = {});
    ~AppManager() override;
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    // Told of every state as it is entered, after its log line.
    void SetStateObserver(std::function<void(AppState)> observer) { _stateObserver = std::move(observer); }

    // The failure the error state was last entered for, or null.
    std::shared_ptr<const platform::Exception> LastFailure() const { return _lastFailure; }

    // Begins the application flow and returns at once.
    void Start();
    void Restart();
    AppResetResponse Invoke(const AppResetRequest& request) override;
    void Dispose() override;

private:
    // The pending failure is set from the engine log hook on any thread, so it lives in one
    // atomic cell that the hook shares; the hook never touches the manager itself.
    using PendingException = std::atomic<std::shared_ptr<const AppInnerException>>;

    void Hook();
    void Unhook();
    static void OnLogMessageReceived(PendingException& pending, const std::string& condition,
                                     const std::string& stackTrace, bool fatal);
    void OnUnobservedTaskException(const std::exception_ptr& error);

    platform::Task<> RunState(AppState state, platform::CancellationToken token);
    platform::Task<> MonitorException(platform::CancellationToken token);
    platform::Task<> RunInitial();
    platform::Task<> Run();
    platform::Task<> MonitorRestart(platform::CancellationToken token);
    platform::Task<> RunFromRestart();
    // Logs the failure, hands it to the error state and runs that; true when it was cancelled.
    platform::Task<bool> ShowError(std::exception_ptr failure, const char* fatalText, const char* unobservedText);
    static void LogExceptionToConsole(const platform::Exception& exception);

    std::shared_ptr<platform::IPublisher<AppRestartRequestedMessage>> _restartRequestedMessagePublisher;
    std::shared_ptr<IAppFatalExceptionService> _exceptionBuffer;
    std::map<AppState, std::shared_ptr<IAppState>> _appStates;
    bool _isRunning = false;
    bool _isRestarting = false;
    bool _shouldRestart = false;
    std::optional<platform::CancellationTokenSource> _runCancellation;
    std::shared_ptr<PendingException> _exception;
    platform::CancellationTokenSource _disposeCancellation;
    QuitFunction _quit;
    std::function<void(AppState)> _stateObserver;
    std::shared_ptr<const platform::Exception> _lastFailure;
    bool _hooked = false;
    bool _disposed = false;
};

}  // namespace quorvex
