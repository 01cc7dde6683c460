#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The process-wide frame-time monitor and stopwatch of the game layer.
class ITimeWatcher {
public:
    virtual ~ITimeWatcher() = default;
    // Measures the wall-clock time since the previous call and remembers the calling thread as
    // the main thread.
    virtual void MonitorFrameTime() = 0;
    // Starts a named stopwatch, replacing one of the same name.
    virtual void StartTimer(const std::string& name) = 0;
    virtual void TickTimer(const std::string& name, const std::string& context, bool restart) = 0;
    virtual void StopTimer(const std::string& name, const std::string& context) = 0;
    // Stops and logs every running named timer with the context.
    virtual void StopAllTimers(const std::string& context) = 0;
    virtual void LogContainerTime(bool reset) = 0;
    // The engine's frame on the main thread; -1 elsewhere and before the first monitor call.
    virtual int32_t GetFrameCount() const = 0;
};

}  // namespace quorvex
