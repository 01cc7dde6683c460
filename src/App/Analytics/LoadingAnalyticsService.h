#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/ContainerBuilder.h"

#include "App/Analytics/IAnalyticsService.h"
#include "Contracts/ILoadingAnalyticsRequests.h"

namespace quorvex {

// Marks the service that reports how the configuration documents were loaded at start-up.
class ILoadingAnalyticsService {
public:
    virtual ~ILoadingAnalyticsService() = default;
};

// One event per load attempt of the DataX, LocX and SellX documents, named by the source it came
// from, with the time since start-up and the load's own time; reported in the next batch.
class LoadingAnalyticsService final : public ILoadingAnalyticsService, public ILoadingAnalyticsRequests {
public:
    using Clock = std::function<double()>;

    static void Register(platform::ContainerBuilder& builder);

    // The clock is the start-up clock in seconds; TimingService::GetTime by default.
    explicit LoadingAnalyticsService(std::shared_ptr<IAnalyticsService> analytics, Clock clock = {});

    LoadingAnalyticsTrackDataXResponse Invoke(const LoadingAnalyticsTrackDataXRequest& request) override;
    LoadingAnalyticsTrackDataXErrorResponse Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) override;
    LoadingAnalyticsTrackLocXResponse Invoke(const LoadingAnalyticsTrackLocXRequest& request) override;
    LoadingAnalyticsTrackLocXErrorResponse Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) override;
    LoadingAnalyticsTrackSellXResponse Invoke(const LoadingAnalyticsTrackSellXRequest& request) override;
    LoadingAnalyticsTrackSellXErrorResponse Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) override;

private:
    struct EventNames {
        const char* baked;
        const char* cached;
        const char* live;
        const char* unknownSourceError;
    };

    // The event of the source, or none (after the two log lines) for a source that names none.
    std::optional<std::string> EventFor(ConfigSource source, const EventNames& names) const;
    void ReportError(ConfigSource source, const EventNames& names, const std::shared_ptr<const platform::Exception>& exception,
                     const std::string& errorMessage, double elapsed);

    std::shared_ptr<IAnalyticsService> _analytics;
    Clock _clock;
};

}  // namespace quorvex
