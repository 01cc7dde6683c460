#include "Game/Startup/StandIns/StandInAnalyticsAndAds.h"

#include <any>
#include <cstdint>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::JsonValue;
using platform::Task;

namespace {

// The kit takes JSON attributes; values of kinds it has no JSON for are left out.
JsonValue ToJson(const AnyMap& properties) {
    JsonValue json = JsonValue::object();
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

Task<> StandInAttributionService::Initialize(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!_kit->IsInitialized()) _kit->Initialize();
    co_return;
}

AttributionIdentifyResponse StandInAttributionService::Invoke(const AttributionIdentifyRequest& request) {
    GameLogger::LogInformation("[AttributionService] Set CustomerUserId = " + request.userId);
    _kit->SetCustomUserId(request.userId);
    return {};
}

AttributionReportEventResponse StandInAttributionService::Invoke(const AttributionReportEventRequest& request) {
    _kit->Event(request.eventName, ToJson(request.properties));
    return {};
}

AttributionReportRevenueResponse StandInAttributionService::Invoke(const AttributionReportRevenueRequest& request) {
    _kit->Revenue(request.currency, request.amount,
                  request.attributes.empty() ? std::nullopt : std::optional<JsonValue>(ToJson(request.attributes)));
    return {};
}

Task<> StandInAdvertisingIDService::RequestAdvertisingID() {
    if (platform::Runtime::Current().device().platform != platform::RuntimePlatform::Android) co_return;
    co_await platform::NextFrame();
    std::string id;
    std::string status = "UNKNOWN";
    try {
        const platform::AdvertisingIdInfo info = co_await _client->GetAdvertisingIdInfo();
        id = info.id;
        status = info.isLimitAdTrackingEnabled ? "DENIED" : "AUTHORIZED";
    } catch (const platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(std::string("[AdvertisingIDService] No advertising id: ") + error.what());
    }
    AnalyticsSetPropertyRequest user;
    user.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    user.properties["GAID"] = id;
    _setProperty->Invoke(user);
    AnalyticsSetPropertyRequest super;
    super.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    super.properties["GAID_status"] = status;
    _setProperty->Invoke(super);
}

void StandInAdConsentSystem::GetConsent(std::function<void(const std::string&)> onComplete) {
    if (onComplete) onComplete(std::string());
}

GatherAdConsentResponse StandInAdConsentSystem::Invoke(const GatherAdConsentRequest& request) {
    GetConsent(request.onComplete);
    return {};
}

StandInGameAnalyticsSystem::StandInGameAnalyticsSystem(std::shared_ptr<ReportHandler> report,
                                                       std::shared_ptr<SetPropertyHandler> setProperty,
                                                       platform::ISubscriber<GameAnalyticsMessage>& messages)
    : _report(std::move(report)), _setProperty(std::move(setProperty)) {
    _messages = messages.Subscribe([this](const GameAnalyticsMessage& message) { Report(message.eventName, message.properties); });
}

void StandInGameAnalyticsSystem::Report(const std::string& eventName, const AnyMap& properties) {
    Invoke(GameAnalyticsRequest{eventName, properties, false});
}

GameAnalyticsResponse StandInGameAnalyticsSystem::Invoke(const GameAnalyticsRequest& request) {
    _report->Invoke(AnalyticsReportEventRequest{request.eventName, request.eventProperties, request.reportImmediate});
    return {};
}

void StandInGameAnalyticsSystem::SetProperty(AnalyticsSetPropertyRequest::PropertyMode mode, const std::string& name,
                                             std::any value) {
    AnalyticsSetPropertyRequest request;
    request.mode = mode;
    request.properties[name] = std::move(value);
    _setProperty->Invoke(request);
}

void StandInGameAnalyticsSystem::UpdateUserProperty(const std::string& name, std::any value) {
    SetProperty(AnalyticsSetPropertyRequest::PropertyMode::UserProperty, name, std::move(value));
}

void StandInGameAnalyticsSystem::UpdateSuperProperty(const std::string& name, std::any value) {
    SetProperty(AnalyticsSetPropertyRequest::PropertyMode::SuperProperty, name, std::move(value));
}

StandInSellXStateSystem::StandInSellXStateSystem(std::shared_ptr<ISellXStorage> storage) {
    const std::string stored = storage ? storage->FetchSellX() : std::string();
    JsonValue list;
    if (stored.empty() || !platform::Json::TryParse(stored, list) || !list.is_array()) return;
    for (const auto& state : list) _states.push_back(platform::Json::Write(state));
}

}  // namespace quorvex
