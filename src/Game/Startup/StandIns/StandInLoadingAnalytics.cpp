/*
 * Turns each configuration-load report into one line of text, which Record logs and appends to a
 * list. The handlers differ only in the document they name and in whether they tell of a success
 * or an error; the source word comes from Lower in both forms.
 */
#include "Game/Startup/StandIns/StandInLoadingAnalytics.h"

#include <memory>
#include <utility>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// "live", "cached" or "baked", as the loading events name their source.
std::string Lower(ConfigSource source) {
    // There is no default case, so compilers that check enum switches can point out a source added
    // later.
    switch (source) {
        case ConfigSource::Baked: return "baked";
        case ConfigSource::Cached: return "cached";
        case ConfigSource::Live: return "live";
    }
    // Reached only by a value outside the three cases; the text is then ToString's own spelling,
    // which need not be lower case.
    return ToString(source);
}

}  // namespace

void StandInLoadingAnalytics::Register(platform::ContainerBuilder& builder) {
    // Registered under its own type as well, so that records() can be reached through the
    // container.
    builder.Register<StandInLoadingAnalytics>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInLoadingAnalytics>();
           })
        .As<StandInLoadingAnalytics, ILoadingAnalyticsRequests>();
}

void StandInLoadingAnalytics::Record(std::string line) {
    // Logging comes first because the move below leaves line without a dependable value.
    GameLogger::LogInformation("[LoadingAnalytics] " + line);
    _records.push_back(std::move(line));
}

LoadingAnalyticsTrackDataXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackDataXRequest& request) {
    Record(Lower(request.source) + " datax loaded");
    return {};
}
LoadingAnalyticsTrackDataXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) {
    // A baked source with the message "bad row" gives "load baked datax error: bad row".
    Record("load " + Lower(request.source) + " datax error: " + request.errorMessage);
    return {};
}
LoadingAnalyticsTrackLocXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackLocXRequest& request) {
    Record(Lower(request.source) + " locx loaded");
    return {};
}
LoadingAnalyticsTrackLocXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) {
    Record("load " + Lower(request.source) + " locx error: " + request.errorMessage);
    return {};
}
LoadingAnalyticsTrackSellXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackSellXRequest& request) {
    Record(Lower(request.source) + " sellx loaded");
    return {};
}
LoadingAnalyticsTrackSellXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) {
    Record("load " + Lower(request.source) + " sellx error: " + request.errorMessage);
    return {};
}

}  // namespace quorvex
