#include "App/Analytics/LoadingAnalyticsService.h"

#include <any>
#include <utility>
#include <vector>

#include "platform/compat/Format.h"

#include "Data/AnyMap.h"
#include "Profiling/TimingService.h"
#include "Utils/AnalyticString.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

constexpr const char* ServiceName = "LoadingAnalyticsService";

}  // namespace

void LoadingAnalyticsService::Register(platform::ContainerBuilder& builder) {
    builder.Register<LoadingAnalyticsService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<LoadingAnalyticsService>(r.Resolve<IAnalyticsService>());
           })
        .As<ILoadingAnalyticsService, ILoadingAnalyticsRequests>();
}

LoadingAnalyticsService::LoadingAnalyticsService(std::shared_ptr<IAnalyticsService> analytics, Clock clock)
    : _analytics(std::move(analytics)), _clock(clock ? std::move(clock) : Clock(&TimingService::GetTime)) {}

std::optional<std::string> LoadingAnalyticsService::EventFor(ConfigSource source, const EventNames& names) const {
    switch (source) {
        case ConfigSource::Baked: return std::string(names.baked);
        case ConfigSource::Cached: return std::string(names.cached);
        case ConfigSource::Live: return std::string(names.live);
    }
    const std::string value = std::to_string(static_cast<int32_t>(source));
    GameLogger::LogWarning(platform::Format("[{0}] Source {1} not implemented.", ServiceName, value));
    GameLogger::LogError(platform::Format(names.unknownSourceError, ServiceName, value));  // built-in format
    return std::nullopt;
}

void LoadingAnalyticsService::ReportError(ConfigSource source, const EventNames& names,
                                          const std::shared_ptr<const platform::Exception>& exception,
                                          const std::string& errorMessage, double elapsed) {
    const double now = _clock();
    const auto event = EventFor(source, names);
    if (!event) return;
    AnyMap properties;
    // A missing exception leaves its fields present and null.
    properties["error_type"] = exception ? std::any(std::string(exception->TypeName())) : std::any();
    properties["exception_message"] = exception ? std::any(exception->Message()) : std::any();
    properties["stacktrace"] = exception ? AnalyticString::SplitString(exception->StackTrace()) : std::vector<std::string>();
    properties["error_message"] = errorMessage;
    properties["time from startup"] = now;
    properties["load time"] = elapsed;
    _analytics->Report(*event, &properties);
}

LoadingAnalyticsTrackDataXResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackDataXRequest& request) {
    const double now = _clock();
    static const EventNames names{"baked datax loaded", "cached datax loaded", "live datax loaded",
                                  "[{0}] Can't report DataX loaded event for source = {1}"};
    const auto event = EventFor(request.source, names);
    if (!event) return {};
    AnyMap properties;
    properties["time from startup"] = now;
    properties["target datax"] = request.configName;
    properties["load time"] = request.elapsed;
    _analytics->Report(*event, &properties);
    return {};
}

LoadingAnalyticsTrackDataXErrorResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) {
    static const EventNames names{"load baked datax error", "load cached datax error", "load live datax error",
                                  "[{0}] Can't report DataX error event for source = {1}"};
    ReportError(request.source, names, request.exception, request.errorMessage, request.elapsed);
    return {};
}

LoadingAnalyticsTrackLocXResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackLocXRequest& request) {
    const double now = _clock();
    static const EventNames names{"baked locx loaded", "cached locx loaded", "live locx loaded",
                                  "[{0}] Can't report LocX loaded event for source = {1}"};
    const auto event = EventFor(request.source, names);
    if (!event) return {};
    AnyMap properties;
    properties["time from startup"] = now;
    properties["load time"] = request.elapsed;
    _analytics->Report(*event, &properties);
    return {};
}

LoadingAnalyticsTrackLocXErrorResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) {
    static const EventNames names{"load baked locx error", "load cached locx error", "load live locx error",
                                  "[{0}] Can't report LocX error event for source = {1}"};
    ReportError(request.source, names, request.exception, request.errorMessage, request.elapsed);
    return {};
}

LoadingAnalyticsTrackSellXResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackSellXRequest& request) {
    const double now = _clock();
    static const EventNames names{"baked sellx loaded", "cached sellx loaded", "live sellx loaded",
                                  "[{0}] Can't report SellX loaded event for source = {1}"};
    const auto event = EventFor(request.source, names);
    if (!event) return {};
    AnyMap properties;
    properties["time from startup"] = now;
    properties["unmodified_campaigns"] = request.analyticsData.unmodifiedCount;
    properties["new_campaigns"] = request.analyticsData.newCampaignsCount;
    properties["campaigns_loaded"] = request.analyticsData.loadedCampaigns;
    properties["load time"] = request.elapsed;
    properties["events_loaded"] = request.loadedEvents;
    _analytics->Report(*event, &properties);
    return {};
}

LoadingAnalyticsTrackSellXErrorResponse LoadingAnalyticsService::Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) {
    static const EventNames names{"load baked sellx error", "load cached sellx error", "load live sellx error",
                                  "[{0}] Can't report SellX error event for source = {1}"};
    ReportError(request.source, names, request.exception, request.errorMessage, request.elapsed);
    return {};
}

}  // namespace quorvex
