#include "App/Lifetime/LifetimeEngineProxy.h"

#include <utility>

#include "Utils/Logging/GameLogger.h"
#include "platform/io/FileWriter.h"

namespace quorvex {

void LifetimeEngineProxy::Inject(std::shared_ptr<ITimingService> timingService, std::shared_ptr<ITimeWatcher> timeWatcher) {
    _timingService = std::move(timingService);
    _timeWatcher = std::move(timeWatcher);
}

void LifetimeEngineProxy::OnAppQuit() {
    GameLogger::LogInformation("[LifetimeEngineProxy] Application quit");
    ApplicationQuit.Invoke();
    // What the quit handlers saved is on disk before the process may end.
    platform::FileWriter::Shared().Flush();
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
    // A paused app may be ended without another word: what the handlers saved is on disk first.
    if (paused) platform::FileWriter::Shared().Flush();
    if (sample) sample->Dispose();
}

void LifetimeEngineProxy::OnDestroy() {
    if (!_timeWatcher) return;
    _timeWatcher->StopAllTimers("Lifetime");
    _timeWatcher->MonitorFrameTime();
}

}  // namespace quorvex
