#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Messages/App/DeviceIdentification.h"
#include "Profiling/ITimingService.h"
#include "Profiling/ProfilingConfiguration.h"

namespace quorvex {

// Logs finished timing samples and, when switched on, sends them to the timing server: first an
// identifiers message, then every sample in the order traced. Start-up stages recorded before
// the service exists go out with the start-up data.
class TimingService final : public ITimingService, public platform::IDisposable, public std::enable_shared_from_this<TimingService> {
public:
    static constexpr uint8_t MESSAGE_TYPE_IDENTIFIERS = 0;
    static constexpr uint8_t MESSAGE_TYPE_TRACE = 1;
    static constexpr uint8_t MESSAGE_TYPE_FIRST_INTERACTIVE_FRAME = 2;
    static constexpr const char* SEND_ENDPOINT = "time/report";

    using SessionIdProvider = platform::IRequestHandler<SessionIdRequest, SessionIdResponse>;
    using DeviceInfoProvider = platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>;

    TimingService(const ProfilingConfiguration& configuration, std::shared_ptr<SessionIdProvider> sessionIdProvider,
                  std::shared_ptr<DeviceInfoProvider> deviceInfoProvider);

    // Real seconds since the app started, in whole milliseconds.
    static double GetTime();

    // The engine's start-up stages, before any scope exists.
    static void OnSubsystemRegistration();
    static void OnBeforeSceneLoad();
    static void OnAfterSceneLoad();

    std::shared_ptr<ITimingSample> Trace(const std::string& category, const std::string& name) override;
    void Trace(const TimingSampleData& sample) override;
    void RecordAppInitializeEnd(double externalStartTime) override;
    void RecordFirstInteractiveFrame() override;
    void FlushStartupData() override;
    void Dispose() override;

private:
    // The message layouts: version byte 1, kind byte, then the fields of the kind.
    static std::vector<uint8_t> IdentifiersMessage(const std::string& sessionId, const DeviceInfoResponse& device, bool debugBuild);
    static std::vector<uint8_t> TraceMessage(const std::string& sessionId, const TimingSampleData& sample);
    static std::vector<uint8_t> FirstInteractiveFrameMessage(const std::string& sessionId, double time);
    platform::Task<> SendInitialData(platform::CancellationToken token);
    platform::Task<> SendIdentifiers(platform::CancellationToken token);
    platform::Task<> ProcessTraceQueue(platform::CancellationToken token);
    void SendTrace(const TimingSampleData& sample);
    void SendFirstInteractiveFrame(double time);
    void Send(std::vector<uint8_t> message);
    static void LogTrace(const TimingSampleData& sample);

    static inline double _timeSubsystemRegistration = 0;
    static inline double _timeBeforeSceneLoad = 0;
    static inline double _timeAfterSceneLoad = 0;
    static inline double _appInitStart = 0;
    static inline double _appInitEnd = 0;

    platform::CancellationTokenSource _cts;
    std::optional<std::string> _sendEndpoint;
    std::function<void(const TimingSampleData&)> _logMethod;
    std::shared_ptr<SessionIdProvider> _sessionIdProvider;
    std::shared_ptr<DeviceInfoProvider> _deviceInfoProvider;
    std::optional<std::deque<TimingSampleData>> _sendQueue;
};

}  // namespace quorvex
