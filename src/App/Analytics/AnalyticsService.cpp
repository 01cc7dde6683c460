/*
 * Collects identity and properties and passes analytics calls to a list of reporters. Initialize
 * fills that list, so it belongs before Identify: a reporter added later is not told an identity
 * that was set earlier. Events reach the reporters only after Identify, and each one is sent with
 * the super properties held at that moment. User properties are pushed to the reporters as they
 * change and are sent again in full with every Identify.
 */
#include "App/Analytics/AnalyticsService.h"

#include <utility>

#include "platform/Exceptions.h"

#include "App/Analytics/Reporter/Batched/BatchedAnalyticsReporter.h"
#include "App/Analytics/Reporter/ConsoleAnalyticsReporter.h"
#include "Utils/AppVersionExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

AnalyticsService::AnalyticsService(std::shared_ptr<IDeviceIdentificationService> deviceIdentificationService,
                                   AnalyticsConfiguration config, std::shared_ptr<IDeviceStateService> deviceStateService,
                                   std::shared_ptr<IHTTPRequestSystem> httpRequestSystem, bool overrideToDev)
    : _deviceIdentificationService(std::move(deviceIdentificationService)),
      _config(std::move(config)),
      _deviceStateService(std::move(deviceStateService)),
      _httpRequestSystem(std::move(httpRequestSystem)),
      _overrideToDev(overrideToDev) {
    // Wrapped in std::string because the map holds std::any values: a bare literal would be stored
    // as a const char* and could not be read back as a string.
    _superProperties["library"] = std::string("client");
    // Reads the member, since the constructor parameter of nearly the same name has already been
    // moved from.
    _superProperties["app_version"] = AppVersionExtension::GetFullVersion(_deviceIdentificationService->GetVersion());
}

namespace {

// One reporter's call; its failure is logged with the reporter's name and goes no further.
template <typename Call>
void Guarded(IAnalyticsReporter& reporter, const char* operation, Call call) {
    try {
        // The platform's exceptions are caught first because they also carry a type name for the
        // log.
        call(reporter);
    } catch (const platform::Exception& error) {
        GameLogger::LogError("[AnalyticsService] Reporter " + reporter.Name() + " failed in " + operation + ": " +
                             error.TypeName() + ": " + error.Message());
    } catch (const std::exception& error) {
        GameLogger::LogError("[AnalyticsService] Reporter " + reporter.Name() + " failed in " + operation +
                             ": Exception: " + error.what());
    }
}

}  // namespace

// The operation text is used only in the failure log. The copied list also shares ownership of the
// reporters, so each stays alive until the loop ends.
template <typename Call>
void AnalyticsService::ForEachReporter(const char* operation, Call call) {
    // A copy: a reporter may be added while the loop runs.
    const auto reporters = _reporters;
    for (const auto& reporter : reporters) Guarded(*reporter, operation, call);
}

void AnalyticsService::Initialize(const std::string& sessionId) {
    if (_initialized) throw platform::InvalidOperationException("[AnalyticsService] Initialize runs once per process.");
    // Set before any other work, so a start that fails partway cannot be repeated and add
    // reporters twice.
    _initialized = true;
    // The override changes this local value and leaves the configuration as it was. With Prod
    // configured and the override on, the development token is used.
    AnalyticsEnvironment environment = _config.environment;
    if (_overrideToDev) {
        GameLogger::LogInformation("[AnalyticsService] Running in Editor - forcing analytics environment to Dev");
        environment = AnalyticsEnvironment::Dev;
    }
    GameLogger::LogInformation("[AnalyticsService] Initializing analytics, environment = " +
                               std::string(AnalyticsEnvironmentNames.NameOr(environment, "")));
    _superProperties["session_id"] = sessionId;
    if (_config.disableAnalytics) {
        GameLogger::LogWarning("[AnalyticsService] ANALYTICS DISABLED IN CONFIGURATION, EVENTS ARE ONLY SENT TO CONSOLE!");
        _reporters.push_back(std::make_shared<ConsoleAnalyticsReporter>("Mock"));
        // Returns before the batched reporter is created, so the console reporter is the only one
        // added here.
        return;
    }
    _reporters.push_back(BatchedAnalyticsReporter::Create(_config.GetProjectTokenForEnvironment(environment), _config.ingestionRoot,
                                                          _config.integrationToken, _httpRequestSystem, _deviceStateService,
                                                          {_config.keptRecordsFile, _config.offline}));
    _reporters.push_back(std::make_shared<ConsoleAnalyticsReporter>("Identified"));
}

// Only the reporters are reset. The properties, the identified flag and the stored player id held
// here stay as they are.
void AnalyticsService::Reset() {
    ForEachReporter("Reset", [](IAnalyticsReporter& reporter) { reporter.Reset(); });
}

// False means no id is stored, and nothing has changed. Otherwise the stored id takes the same
// path as a fresh one.
bool AnalyticsService::TryIdentifyFromCache() {
    if (!_deviceStateService->Has(PLAYER_ID_KEY)) return false;
    Identify(_deviceStateService->Get(PLAYER_ID_KEY));
    return true;
}

// The id is stored before the reporters run, so a later start can find it through
// TryIdentifyFromCache whatever the reporters do. The properties passed along include those set
// before identification.
void AnalyticsService::Identify(const std::string& id) {
    _deviceStateService->Set(PLAYER_ID_KEY, id);
    _isIdentified = true;
    ForEachReporter("Identify", [&](IAnalyticsReporter& reporter) { reporter.Identify(id, _userProperties, _superProperties); });
}

void AnalyticsService::Report(const std::string& eventName, const AnyMap* eventProperties) {
    ReportEvent(eventName, eventProperties, false);
}

void AnalyticsService::ReportImmediate(const std::string& eventName, const AnyMap* eventProperties) {
    ReportEvent(eventName, eventProperties, true);
}

void AnalyticsService::ReportEvent(const std::string& eventName, const AnyMap* eventProperties, bool immediate) {
    GameLogger::LogInformation("[AnalyticsService] Report " + eventName);
    // An event that comes before identification is logged and dropped; it is not queued for later.
    if (!_isIdentified) return;
    ForEachReporter("ReportEvent", [&](IAnalyticsReporter& reporter) {
        // Reporters get a pointer to the live super properties, not a copy, so one that keeps them
        // beyond the call has to copy them.
        reporter.ReportEvent(eventName, eventProperties, &_superProperties, immediate);
    });
}

// Unlike events, this does not wait for identification. The value is also kept for the next
// Identify.
void AnalyticsService::SetUserProperty(const std::string& propertyName, const std::any& value) {
    _userProperties[propertyName] = value;
    ForEachReporter("SetUserProperty", [&](IAnalyticsReporter& reporter) { reporter.SetUserProperty(propertyName, value); });
}

// A name that was never set ends here, even with reportImmediate. With reportImmediate false, the
// property leaves only the local map: reporters are not told, and the next Identify no longer
// includes it.
void AnalyticsService::UnsetUserProperty(const std::string& propertyName, bool reportImmediate) {
    if (_userProperties.erase(propertyName) == 0) return;
    if (!reportImmediate) return;
    ForEachReporter("UnsetUserProperty", [&](IAnalyticsReporter& reporter) { reporter.UnsetUserProperty(propertyName); });
}

// Reporters are not called, because they receive the super properties with each event and each
// Identify. A change therefore shows from the next event on.
void AnalyticsService::SetSuperProperty(const std::string& propertyName, const std::any& value) {
    _superProperties[propertyName] = value;
}

void AnalyticsService::UnsetSuperProperty(const std::string& propertyName) { _superProperties.erase(propertyName); }

void AnalyticsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    GameLogger::LogInformation("[AnalyticsService] Disposing");
    for (const auto& reporter : _reporters) {
        // Flush and Dispose are guarded separately, so a reporter whose flush fails is still
        // disposed. The flush comes first, while the reporter can still work.
        Guarded(*reporter, "Flush", [](IAnalyticsReporter& each) { each.Flush(); });
        Guarded(*reporter, "Dispose", [](IAnalyticsReporter& each) { each.Dispose(); });
    }
}

AnalyticsIdentifyResponse AnalyticsService::Invoke(const AnalyticsIdentifyRequest& request) {
    Identify(request.userId);
    return {};
}

// Every property becomes a user property in both modes; the super mode adds it to the super
// properties as well. "GAID_status" sent in super mode thus ends up in both maps, while "GAID"
// sent in user mode ends up only in the user map.
AnalyticsSetPropertyResponse AnalyticsService::Invoke(const AnalyticsSetPropertyRequest& request) {
    for (const auto& [key, value] : request.properties) {
        SetUserProperty(key, value);
        if (request.mode == AnalyticsSetPropertyRequest::PropertyMode::SuperProperty) SetSuperProperty(key, value);
    }
    return {};
}

AnalyticsReportEventResponse AnalyticsService::Invoke(const AnalyticsReportEventRequest& request) {
    // The properties are passed by address and belong to the request, so the pointer is good only
    // for the duration of this call.
    ReportEvent(request.eventName, &request.properties, request.immediate);
    return {};
}

AnalyticsGetReportSessionStartResponse AnalyticsService::Invoke(const AnalyticsGetReportSessionStartRequest&) {
    return {_didReportSessionStart};
}

// Only raises the flag; nothing in the service lowers it again, so it holds for the life of this
// object.
AnalyticsSetReportSessionStartResponse AnalyticsService::Invoke(const AnalyticsSetReportSessionStartRequest&) {
    _didReportSessionStart = true;
    return {};
}

}  // namespace quorvex
