/*
 * Keeps named stopwatches in a map and reports a frame count through the same interface. Callers
 * address a stopwatch by its string name, either one of the constants or their own, and pass a
 * context text with each tick or stop. Both time sources are handed to the constructor, so a
 * watcher can run on clocks other than the system's.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/compat/DateTime.h"
#include "platform/compat/IClock.h"

#include "Game/TimeSystem/ITimeWatcher.h"

namespace quorvex {

class TimeWatcher final : public ITimeWatcher {
public:
    static constexpr const char* TIMER_APP = "APP";
    static constexpr const char* TIMER_META = "META";
    static constexpr const char* TIMER_QUORVEX = "QUORVEX";

    // Milliseconds of a monotonic clock; the stopwatches read it.
    using MonotonicMilliseconds = std::function<double()>;

    static const std::shared_ptr<TimeWatcher>& Instance();

    TimeWatcher(std::shared_ptr<platform::IClock> clock, MonotonicMilliseconds monotonic);

    void MonitorFrameTime() override;
    void StartTimer(const std::string& name) override;
    void TickTimer(const std::string& name, const std::string& context, bool restart) override;
    void StopTimer(const std::string& name, const std::string& context) override;
    void StopAllTimers(const std::string& context) override;
    // The container keeps no registration timings, so there is nothing to write or reset.
    void LogContainerTime(bool reset) override;
    int32_t GetFrameCount() const override;

private:
    struct Timer {
        double accumulatedMs = 0;
        // A reading of the monotonic source in milliseconds, so it only has meaning relative to
        // another reading of the same source, not as a time of day.
        double startedAtMs = 0;
        int32_t frameStart = -1;
    };

    void WriteTransition(const std::string& name, const std::string& context, const Timer& timer, double elapsedMs) const;

    std::shared_ptr<platform::IClock> _clock;
    MonotonicMilliseconds _monotonic;
    platform::DateTime _lastFrame;
    std::map<std::string, Timer> _timers;
    // Default-constructed, this id stands for no thread, so it matches no running thread until one
    // is stored.
    std::atomic<std::thread::id> _mainThread{};
};

}  // namespace quorvex
