#include "Game/Startup/StandIns/StandInAnalyticsService.h"

#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

std::string AnyText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* list = std::any_cast<std::vector<std::string>>(&value)) return "[" + std::to_string(list->size()) + " pieces]";
    return "?";
}

}  // namespace

void StandInAnalyticsService::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInAnalyticsService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAnalyticsService>();
           })
        .As<StandInAnalyticsService, platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
            platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
            platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
}

void StandInAnalyticsService::Record(std::string line) {
    GameLogger::LogInformation("[Analytics] " + line);
    _records.push_back(std::move(line));
}

AnalyticsIdentifyResponse StandInAnalyticsService::Invoke(const AnalyticsIdentifyRequest& request) {
    Record("identify " + request.userId);
    return {};
}

AnalyticsSetPropertyResponse StandInAnalyticsService::Invoke(const AnalyticsSetPropertyRequest& request) {
    const char* kind = request.mode == AnalyticsSetPropertyRequest::PropertyMode::UserProperty ? "user property " : "super property ";
    for (const auto& [key, value] : request.properties) Record(kind + key + "=" + AnyText(value));
    return {};
}

AnalyticsReportEventResponse StandInAnalyticsService::Invoke(const AnalyticsReportEventRequest& request) {
    std::string line = "event " + request.eventName;
    for (const auto& [key, value] : request.properties) line += " " + key + "=" + AnyText(value);
    Record(std::move(line));
    return {};
}

}  // namespace quorvex
