#include "App/Lifetime/LifetimeEngineProxy.h"

#include <utility>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void LifetimeEngineProxy::Inject(std::shared_ptr<ITimingService> timingService, std::shared_ptr<ITimeWatcher> timeWatcher) {
    _timingService = std::move(timingService);
    _timeWatcher = std::move(timeWatcher);
}

void LifetimeEngineProxy::OnAppQuit() {
    GameLogger::LogInformation("[LifetimeEngineProxy] Application quit");
    ApplicationQuit.Invoke();
}

void LifetimeEngineProxy::OnAppFocus(bool hasFocus) {
    GameLogger::LogInformation(std::string("[LifetimeEngineProxy] Application focus: ") + (hasFocus ? "True" : "False"));
    ApplicationFocus.Invoke(hasFocus);
}

void LifetimeEngineProxy::OnAppPause(bool paused) {
    GameLogger::LogInformation(std::string("[LifetimeEngineProxy] Application pause: ") + (paused ? "True" : "False"));
    // The sample measures how long the pause handlers take.
    std::shared_ptr<ITimingSample> sample;
    if (paused && _timingService) sample = _timingService->Trace("Lifecycle", "Pause");
    ApplicationPause.Invoke(paused);
    if (sample) sample->Dispose();
}

void LifetimeEngineProxy::OnDestroy() {
    if (!_timeWatcher) return;
    _timeWatcher->StopAllTimers("Lifetime");
    _timeWatcher->MonitorFrameTime();
}

}  // namespace quorvex
