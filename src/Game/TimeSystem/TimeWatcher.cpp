/*
 * Logs slow frames and named stopwatches. Frame gaps come from the injected clock, while
 * stopwatches use a separate monotonic millisecond source, so a change to the wall clock does not
 * distort them. MonitorFrameTime also records its calling thread, which GetFrameCount checks
 * before it reads the engine's frame number for the log lines.
 */
#include "Game/TimeSystem/TimeWatcher.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "platform/compat/Culture.h"
#include "platform/compat/Math.h"
#include "platform/compat/NumberFormat.h"
#include "platform/compat/SystemClock.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

// The static local is built on the first call, and the language makes that initialisation
// thread-safe.
const std::shared_ptr<TimeWatcher>& TimeWatcher::Instance() {
    static const std::shared_ptr<TimeWatcher> instance = std::make_shared<TimeWatcher>(
        std::make_shared<platform::SystemClock>(), [] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
        });
    return instance;
}

// The clock parameter has been moved from by the time _lastFrame is set, so its initialiser reads
// the member; _clock must therefore be declared before _lastFrame.
TimeWatcher::TimeWatcher(std::shared_ptr<platform::IClock> clock, MonotonicMilliseconds monotonic)
    : _clock(std::move(clock)), _monotonic(std::move(monotonic)), _lastFrame(_clock->Now()) {}

int32_t TimeWatcher::GetFrameCount() const {
    if (_mainThread.load() != std::this_thread::get_id()) return -1;
    const auto* runtime = platform::Runtime::TryCurrent();
    // Also -1 on the main thread while no runtime exists.
    return runtime ? runtime->frameCount() : -1;
}

void TimeWatcher::MonitorFrameTime() {
    _mainThread.store(std::this_thread::get_id());
    const auto now = _clock->Now();
    const double gap = (now - _lastFrame).TotalSeconds();
    _lastFrame = now;
    // A gap of 0.1 s is silent, 0.25 s is logged as information and 4 s as a warning. The first
    // call measures from construction.
    if (gap < 0.25) return;
    std::string line = "Time service: Frame " + std::to_string(GetFrameCount()) + " duration " +
                       platform::NumberFormat::Format(gap, "", platform::Culture::Invariant());
    if (gap >= 4.0) GameLogger::LogWarning(line + "s (ANR warning)");
    else GameLogger::LogInformation(line + "s");
}

void TimeWatcher::StartTimer(const std::string& name) {
    _timers[name] = Timer{0, _monotonic(), GetFrameCount()};
}

void TimeWatcher::TickTimer(const std::string& name, const std::string& context, bool restart) {
    auto found = _timers.find(name);
    if (found == _timers.end()) return;
    auto& timer = found->second;
    const double now = _monotonic();
    // With 120 ms accumulated, a start at 1000 and now at 1050, this logs 170. Without restart the
    // next tick at 1100 logs 220; with restart it logs 50.
    const double elapsed = timer.accumulatedMs + (now - timer.startedAtMs);
    WriteTransition(name, context, timer, elapsed);
    timer.startedAtMs = now;
    if (restart) {
        timer.accumulatedMs = 0;
        timer.frameStart = GetFrameCount();
    } else {
        timer.accumulatedMs = elapsed;
    }
}

void TimeWatcher::StopTimer(const std::string& name, const std::string& context) {
    auto found = _timers.find(name);
    if (found == _timers.end()) return;
    // Copied because erasing the entry would leave a reference dangling before the log line is
    // written.
    const Timer timer = found->second;
    _timers.erase(found);
    WriteTransition(name, context, timer, timer.accumulatedMs + (_monotonic() - timer.startedAtMs));
}

void TimeWatcher::StopAllTimers(const std::string& context) {
    while (!_timers.empty()) {
        // The key is copied too, since StopTimer erases the entry and still uses the name
        // afterwards. Each pass removes one timer, so the loop ends.
        const std::string name = _timers.begin()->first;
        StopTimer(name, context);
    }
}

void TimeWatcher::LogContainerTime(bool reset) { static_cast<void>(reset); }

void TimeWatcher::WriteTransition(const std::string& name, const std::string& context, const Timer& timer,
                                  double elapsedMs) const {
    // Fractions are dropped: 12.9 ms is logged as 12.
    GameLogger::LogInformation("Time service: Transition " + name + "->" + context + " elapsed " +
                               std::to_string(platform::Math::TruncateTo<int64_t>(std::floor(elapsedMs))) + " ms  [#" +
                               std::to_string(timer.frameStart) + "->" + std::to_string(GetFrameCount()) + "]");
}

}  // namespace quorvex
