/*
 * Collects finished timing samples, logs them and sends them as small binary messages over HTTP.
 * Trace feeds the log method and the queue, each only if the constructor set it up.
 * FlushStartupData starts a background chain: SendInitialData traces the start-up stages,
 * SendIdentifiers introduces the session, and ProcessTraceQueue then drains the queue until
 * Dispose cancels the shared token. Samples traced earlier wait in the queue for that chain. The
 * queue doubles as the switch for sending: while it has a value the endpoint has one too, and
 * resetting it turns sending off.
 */
#include "Profiling/TimingService.h"

#include <cstring>
#include <utility>

#include "platform/compat/Format.h"
#include "platform/io/BinaryWriter.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WebRequest.h"

#include "Constants/ForgetContexts.h"
#include "Profiling/TimingClock.h"
#include "Profiling/TimingSample.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

constexpr uint8_t FormatVersion = 1;

// Copies the bit pattern into an integer of the same size, so the value is sent exactly and not as
// rounded text; with IEEE doubles 1.0 becomes 0x3FF0000000000000.
void WriteDouble(platform::BinaryWriter& writer, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writer.WriteUInt64(bits);
}

// Owns the request until it is done; the outcome is not looked at.
Task<> Deliver(platform::WebRequest request, CancellationToken token) {
    // A failed or cancelled request ends here: the message is dropped without a retry, and the
    // game does not notice.
    try {
        co_await request.SendWebRequest(token);
    } catch (...) {
    }
}

}  // namespace

TimingService::TimingService(const ProfilingConfiguration& configuration, std::shared_ptr<SessionIdProvider> sessionIdProvider,
                             std::shared_ptr<DeviceInfoProvider> deviceInfoProvider)
    : _sessionIdProvider(std::move(sessionIdProvider)), _deviceInfoProvider(std::move(deviceInfoProvider)) {
    // The reports carry device facts: they go only to the configured server, and only when asked.
    const bool sending = configuration.sendTimeTraces && !configuration.serverUrl.empty();
    // Set under the same condition as the queue, because the sending methods dereference the
    // endpoint without a check of their own.
    if (sending) _sendEndpoint = configuration.serverUrl + SEND_ENDPOINT;
    if (configuration.logTimeTraces) _logMethod = LogTrace;
    // Creates an empty queue, which is not the same as none: from here on Trace stores samples.
    if (sending) _sendQueue.emplace();
}

double TimingService::GetTime() { return TimingClock::GetTime(); }

void TimingService::OnSubsystemRegistration() { _timeSubsystemRegistration = GetTime(); }
void TimingService::OnBeforeSceneLoad() { _timeBeforeSceneLoad = GetTime(); }
void TimingService::OnAfterSceneLoad() { _timeAfterSceneLoad = GetTime(); }

std::shared_ptr<ITimingSample> TimingService::Trace(const std::string& category, const std::string& name) {
    // The sample gets a weak pointer, which can be locked only if a shared pointer owns this
    // service. The end time of 0 is a placeholder until the sample is disposed.
    return std::make_shared<TimingSample>(weak_from_this(), TimingSampleData{category, name, GetTime(), 0});
}

void TimingService::Trace(const TimingSampleData& sample) {
    if (_logMethod) _logMethod(sample);
    if (_sendQueue) _sendQueue->push_back(sample);
}

// The start must come from the same clock as GetTime, since the two are later reported as one
// span.
void TimingService::RecordAppInitializeEnd(double externalStartTime) {
    _appInitStart = externalStartTime;
    _appInitEnd = GetTime();
}

void TimingService::RecordFirstInteractiveFrame() {
    // Goes straight out and not through the queue, so it does not wait for ProcessTraceQueue.
    if (_sendQueue) SendFirstInteractiveFrame(GetTime());
}

void TimingService::FlushStartupData() {
    TaskExtensions::Forget(platform::SuppressCancellationThrow(SendInitialData(_cts.Token())), ForgetContexts::TimingService1);
}

void TimingService::Dispose() { _cts.Cancel(); }

Task<> TimingService::SendInitialData(CancellationToken token) {
    // Holds the service through the awaits below, as the caller does not wait for this task.
    auto self = shared_from_this();
    // The clock starts at 0 with the app, so a registration time of 1.2 means 1.2 seconds of
    // native boot.
    Trace(TimingSampleData{"Engine", "Native Boot (Engine Initialization)", 0, _timeSubsystemRegistration});
    Trace(TimingSampleData{"Engine", "Before Scene Load", _timeSubsystemRegistration, _timeBeforeSceneLoad});
    Trace(TimingSampleData{"Engine", "Main Scene Load", _timeBeforeSceneLoad, _timeAfterSceneLoad});
    Trace(TimingSampleData{"App", "Initialize App (Build Scope)", _appInitStart, _appInitEnd});
    // The stages have been logged by now, so logging works even when sending is off.
    if (!_sendQueue) co_return;

    std::shared_ptr<platform::Exception> failure;
    try {
        // Cancellation becomes a result here and not an exception, so Dispose does not count as a
        // failure; ProcessTraceQueue then sees the cancelled token and returns at once.
        Task<bool> identifiers = platform::SuppressCancellationThrow(SendIdentifiers(token));
        co_await identifiers;
    } catch (...) {
        failure = platform::ToException(std::current_exception());
    }
    if (failure) {
        GameLogger::LogWarning(
            "[TimingService] Could not send identifiers message to remote timing service. Disabling timing report sending");
        GameLogger::LogWarning(std::string("[TimingService] ") + failure->TypeName() + " : " + failure->Message());
        // Without this, Trace would go on filling a queue that nothing drains.
        _sendQueue.reset();
        co_return;
    }
    TaskExtensions::Forget(ProcessTraceQueue(token), ForgetContexts::TimingService2);
}

Task<> TimingService::SendIdentifiers(CancellationToken token) {
    auto self = shared_from_this();
    const std::string sessionId = _sessionIdProvider->Invoke(SessionIdRequest{}).id;
    const DeviceInfoResponse device = _deviceInfoProvider->Invoke(DeviceInfoRequest{});
    auto request = platform::WebRequest::Put(*_sendEndpoint, IdentifiersMessage(sessionId, device, IsDebugBuild));
    request.SetRequestHeader("Content-Type", "application/octet-stream");
    // Any answer will do, whatever its status; only a missing one fails.
    co_await request.AwaitResponse(token);
}

Task<> TimingService::ProcessTraceQueue(CancellationToken token) {
    // Keeps the pointer captured below valid. It also means the service lives until Dispose
    // cancels the token, for the loop waits again whenever the queue is empty.
    auto self = shared_from_this();
    std::function<bool()> hasQueued = [this] { return _sendQueue && !_sendQueue->empty(); };
    while (true) {
        if (token.IsCancellationRequested()) co_return;
        Task<bool> wait = platform::SuppressCancellationThrow(platform::WaitUntil(hasQueued, token));
        // True means the wait was cancelled; samples still queued are then not sent.
        if (co_await wait) co_return;
        while (_sendQueue && !_sendQueue->empty()) {
            // The sample is moved out before its element is removed, so it stays valid while it is
            // sent.
            TimingSampleData sample = std::move(_sendQueue->front());
            _sendQueue->pop_front();
            SendTrace(sample);
        }
    }
}

void TimingService::SendTrace(const TimingSampleData& sample) {
    Send(TraceMessage(_sessionIdProvider->Invoke(SessionIdRequest{}).id, sample));
}

void TimingService::SendFirstInteractiveFrame(double time) {
    Send(FirstInteractiveFrameMessage(_sessionIdProvider->Invoke(SessionIdRequest{}).id, time));
}

void TimingService::Send(std::vector<uint8_t> message) {
    auto request = platform::WebRequest::Put(*_sendEndpoint, std::move(message));
    request.SetRequestHeader("Content-Type", "application/octet-stream");
    // The task is not awaited, so one slow request does not hold up the next sample.
    Task<> delivery = Deliver(std::move(request), _cts.Token());
}

void TimingService::LogTrace(const TimingSampleData& sample) {
    // A sample from 1.25 to 1.5 seconds is shown as 250 ms.
    GameLogger::LogInformation(platform::Format("[TimingService] Timing {0}/{1} ({2:N3}s -> {3:N3}s) [{4:N0}ms]", sample.category,
                                                sample.name, sample.startTime, sample.endTime,
                                                (sample.endTime - sample.startTime) * 1000.0));
}

std::vector<uint8_t> TimingService::IdentifiersMessage(const std::string& sessionId, const DeviceInfoResponse& device,
                                                       bool debugBuild) {
    // Fields carry no names, so their order and types are the format; change them only together
    // with the receiver.
    platform::BinaryWriter writer;
    writer.WriteByte(FormatVersion);
    writer.WriteByte(MESSAGE_TYPE_IDENTIFIERS);
    writer.WriteString(sessionId);
    // Version \"2.1\" and build \"37\" are sent as \"2.1.37\".
    writer.WriteString(device.appVersion.version + "." + device.appVersion.build);
    writer.WriteString(device.engineVersion);
    writer.WriteByte(debugBuild ? 1 : 0);
    writer.WriteString(device.deviceName);
    writer.WriteString(device.deviceModel);
    writer.WriteString(device.operatingSystem);
    return writer.TakeBuffer();
}

std::vector<uint8_t> TimingService::TraceMessage(const std::string& sessionId, const TimingSampleData& sample) {
    platform::BinaryWriter writer;
    writer.WriteByte(FormatVersion);
    writer.WriteByte(MESSAGE_TYPE_TRACE);
    writer.WriteString(sessionId);
    writer.WriteString(sample.category);
    writer.WriteString(sample.name);
    // Both ends are sent in seconds; the duration is left for the receiver to work out.
    WriteDouble(writer, sample.startTime);
    WriteDouble(writer, sample.endTime);
    return writer.TakeBuffer();
}

std::vector<uint8_t> TimingService::FirstInteractiveFrameMessage(const std::string& sessionId, double time) {
    platform::BinaryWriter writer;
    writer.WriteByte(FormatVersion);
    writer.WriteByte(MESSAGE_TYPE_FIRST_INTERACTIVE_FRAME);
    writer.WriteString(sessionId);
    WriteDouble(writer, time);
    return writer.TakeBuffer();
}

}  // namespace quorvex
