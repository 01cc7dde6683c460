/*
 * Passes the player's identity, events and revenue to the attribution kit, through direct calls or
 * through three request handlers that forward to the same methods. The kit is started on first
 * need, so reports work whether or not Initialize has run, but the console copy exists only once
 * Initialize has made its reporter. The analytics switch stops events and revenue before the kit
 * is touched, while the user id passes regardless.
 */
#include "App/Attribution/AttributionService.h"

#include <any>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"

#include "App/Analytics/Reporter/ConsoleAnalyticsReporter.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::IObjectResolver;
using platform::JsonValue;
using platform::Lifetime;
using platform::Task;

namespace {

// The kit takes JSON attributes; values of kinds it has no JSON for are left out.
JsonValue ToJson(const AnyMap& properties) {
    JsonValue json = JsonValue::object();
    // A pointer any_cast matches only the exact stored type, so a const char* or an unsigned
    // number is dropped together with its key, while an int32_t 5 and a std::string "5" both get
    // through. An empty map gives an empty object.
    for (const auto& [key, value] : properties) {
        if (const auto* text = std::any_cast<std::string>(&value)) json[key] = *text;
        else if (const auto* flag = std::any_cast<bool>(&value)) json[key] = *flag;
        else if (const auto* number = std::any_cast<int32_t>(&value)) json[key] = *number;
        else if (const auto* number = std::any_cast<int64_t>(&value)) json[key] = *number;
        else if (const auto* number = std::any_cast<float>(&value)) json[key] = *number;
        else if (const auto* number = std::any_cast<double>(&value)) json[key] = *number;
    }
    return json;
}

}  // namespace

void AttributionService::Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IAttributionKit> kit,
                                  bool disableAnalytics) {
    // The factory leaves the third constructor argument at its default, so Rules decides whether
    // there is a console copy.
    builder.Register<AttributionService>(Lifetime::Singleton, [kit, disableAnalytics](IObjectResolver&) {
               return std::make_shared<AttributionService>(kit, disableAnalytics);
           })
        .As<AttributionService, IAttributionService, platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
            platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
            platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse>>();
}

AttributionService::AttributionService(std::shared_ptr<platform::IAttributionKit> kit, bool disableAnalytics, bool mirrorToConsole)
    : _kit(std::move(kit)), _disableAnalytics(disableAnalytics), _mirrorToConsole(mirrorToConsole) {}

void AttributionService::EnsureInitialized() {
    if (!_kit->IsInitialized()) _kit->Initialize();
}

Task<> AttributionService::Initialize(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    EnsureInitialized();
    // Made once, even when Initialize is called again.
    if (_mirrorToConsole && !_consoleReporter) _consoleReporter = std::make_shared<ConsoleAnalyticsReporter>("Attribution");
    co_return;
}

void AttributionService::SetUserId(const std::string& userId) {
    GameLogger::LogInformation("[AttributionService] Set CustomerUserId = " + userId);
    _customerId = userId;
    _kit->SetCustomUserId(userId);
}

void AttributionService::ReportEvent(const std::string& eventName, const AnyMap& values) {
    if (_disableAnalytics) return;
    // Starts the kit if nothing has yet. A failure here or in the kit reaches the caller, unlike
    // in ReportRevenue.
    EnsureInitialized();
    _kit->Event(eventName, ToJson(values));
    if (_consoleReporter) {
        const AnyMap copy = values;
        _consoleReporter->ReportEvent(eventName, &copy, nullptr, false);
    }
}

void AttributionService::ReportRevenue(const std::string& currency, double amount, const AnyMap& attributes) {
    if (_disableAnalytics) return;
    try {
        EnsureInitialized();
        // An empty map is sent as nullopt, not as an empty object. The kit gets the revenue before
        // the console copy is built.
        _kit->Revenue(currency, amount, attributes.empty() ? std::nullopt : std::optional<JsonValue>(ToJson(attributes)));
        if (_consoleReporter) {
            AnyMap event;
            event["currency"] = currency;
            event["amount"] = amount;
            // Copied last, so an attribute keyed currency or amount replaces that entry in the
            // console copy; the kit received both as separate arguments.
            for (const auto& [key, value] : attributes) event[key] = value;
            _consoleReporter->ReportEvent(RevenueEventName, &event, nullptr, false);
        }
    } catch (const platform::OperationCanceledException&) {
        // Cancellation has to reach the caller. Other standard exceptions are logged below and end
        // there, so the caller carries on after a failed report.
        throw;
    } catch (const std::exception&) {
        GameLogger::LogError("[AttributionService] Failed to report revenue: " + platform::ToException(std::current_exception())->Message());
    }
}

AttributionIdentifyResponse AttributionService::Invoke(const AttributionIdentifyRequest& request) {
    SetUserId(request.userId);
    return {};
}

AttributionReportEventResponse AttributionService::Invoke(const AttributionReportEventRequest& request) {
    ReportEvent(request.eventName, request.properties);
    return {};
}

AttributionReportRevenueResponse AttributionService::Invoke(const AttributionReportRevenueRequest& request) {
    ReportRevenue(request.currency, request.amount, request.attributes);
    return {};
}

}  // namespace quorvex
