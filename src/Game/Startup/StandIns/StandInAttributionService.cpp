#include "Game/Startup/StandIns/StandInAttributionService.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "platform/kits/attribution/StandInAttribution.h"

#include "Data/AnyMap.h"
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

void StandInAttributionService::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInAttributionService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAttributionService>(std::make_shared<platform::StandInAttribution>());
           })
        .As<platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
            platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
            platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse>, IAttributionService>();
}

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

}  // namespace quorvex
