/*
 * Declares the service that owns the analytics state and serves it in two ways: through the direct
 * interface and through request handlers for code that knows only the messages. The handlers for
 * identity, properties and events end in the same methods as the direct calls, so both ways follow
 * the same rules. The session-start pair is separate and only reads or raises a flag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"

#include "App/Analytics/AnalyticsConfiguration.h"
#include "App/Analytics/IAnalyticsReporter.h"
#include "App/Analytics/IAnalyticsService.h"
#include "App/IDeviceStateService.h"
#include "Constants/Rules.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "Game/HTTPRequestSystem/IHTTPRequestSystem.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// The root scope's analytics: keeps the super and user properties and the identity, and hands
// every call to its reporters in order. A reporter that fails is logged by name and the call goes
// on to the next one; nothing reaches the caller.
class AnalyticsService final
    : public IAnalyticsService,
      public platform::IDisposable,
      public platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
      public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
      public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>,
      public platform::IRequestHandler<AnalyticsGetReportSessionStartRequest, AnalyticsGetReportSessionStartResponse>,
      public platform::IRequestHandler<AnalyticsSetReportSessionStartRequest, AnalyticsSetReportSessionStartResponse> {
public:
    // The key in the device state under which Identify stores the id and TryIdentifyFromCache
    // looks for it. With a different key, ids already stored on devices would no longer be found.
    static constexpr const char* PLAYER_ID_KEY = "PlayerId";

    // The constructor sets up the first super properties but makes no reporters; until Initialize
    // runs or one is added by hand, calls change only the state kept here.
    AnalyticsService(std::shared_ptr<IDeviceIdentificationService> deviceIdentificationService, AnalyticsConfiguration config,
                     std::shared_ptr<IDeviceStateService> deviceStateService,
                     std::shared_ptr<IHTTPRequestSystem> httpRequestSystem,
                     bool overrideToDev = Rules::shouldOverrideAnalyticsToDev);

    // Raises InvalidOperationException when called a second time.
    void Initialize(const std::string& sessionId) override;
    void Reset() override;
    // Returns whether a stored id was found and used.
    bool TryIdentifyFromCache() override;
    void Identify(const std::string& id) override;
    void Report(const std::string& eventName, const AnyMap* eventProperties) override;
    void ReportImmediate(const std::string& eventName, const AnyMap* eventProperties) override;
    void SetUserProperty(const std::string& propertyName, const std::any& value) override;
    // The flag decides whether reporters are told now; the local value is removed either way.
    void UnsetUserProperty(const std::string& propertyName, bool reportImmediate) override;
    void SetSuperProperty(const std::string& propertyName, const std::any& value) override;
    void UnsetSuperProperty(const std::string& propertyName) override;
    // Later calls do nothing, so the owner and a scope may both dispose the service.
    void Dispose() override;

    AnalyticsIdentifyResponse Invoke(const AnalyticsIdentifyRequest& request) override;
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& request) override;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override;
    AnalyticsGetReportSessionStartResponse Invoke(const AnalyticsGetReportSessionStartRequest& request) override;
    AnalyticsSetReportSessionStartResponse Invoke(const AnalyticsSetReportSessionStartRequest& request) override;

    // Appends a reporter after those Initialize made (tests and tools).
    void AddReporter(std::shared_ptr<IAnalyticsReporter> reporter) { _reporters.push_back(std::move(reporter)); }
    // Refers to the live list, so adding a reporter invalidates iterators taken from it.
    const std::vector<std::shared_ptr<IAnalyticsReporter>>& reporters() const { return _reporters; }
    const AnyMap& superProperties() const { return _superProperties; }
    const AnyMap& userProperties() const { return _userProperties; }
    bool isIdentified() const { return _isIdentified; }

private:
    void ReportEvent(const std::string& eventName, const AnyMap* eventProperties, bool immediate);
    // Defined in the source file, which is enough because the member is private and used only
    // there.
    template <typename Call>
    void ForEachReporter(const char* operation, Call call);

    std::shared_ptr<IDeviceIdentificationService> _deviceIdentificationService;
    AnalyticsConfiguration _config;
    // Sent with each event and each Identify. Holds the library name and app version from
    // construction, and the session id from Initialize.
    AnyMap _superProperties;
    AnyMap _userProperties;
    // The order here is the order of the calls: Initialize puts the batched reporter ahead of the
    // console one.
    std::vector<std::shared_ptr<IAnalyticsReporter>> _reporters;
    std::shared_ptr<IDeviceStateService> _deviceStateService;
    std::shared_ptr<IHTTPRequestSystem> _httpRequestSystem;
    // Forces the development environment, whatever the configuration says.
    bool _overrideToDev;
    bool _initialized = false;
    bool _disposed = false;
    // Kept here for other code to ask about through requests; the service's own reporting does not
    // depend on it.
    bool _didReportSessionStart = false;
    // Opens the gate for events. Reset does not close it again.
    bool _isIdentified = false;
};

}  // namespace quorvex
