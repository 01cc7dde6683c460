/*
 * Declares a handler for load reports that keeps them in memory as text lines besides logging
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"

#include "Contracts/ILoadingAnalyticsRequests.h"

namespace quorvex {

// The configuration-load reports: one line per applied or failed document, in order.
class StandInLoadingAnalytics final : public ILoadingAnalyticsRequests {
public:
    // The concrete type and the request interface both lead to one singleton, so the lines read
    // from records() are those written through the interface.
    static void Register(platform::ContainerBuilder& builder);

    LoadingAnalyticsTrackDataXResponse Invoke(const LoadingAnalyticsTrackDataXRequest& request) override;
    LoadingAnalyticsTrackDataXErrorResponse Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) override;
    LoadingAnalyticsTrackLocXResponse Invoke(const LoadingAnalyticsTrackLocXRequest& request) override;
    LoadingAnalyticsTrackLocXErrorResponse Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) override;
    LoadingAnalyticsTrackSellXResponse Invoke(const LoadingAnalyticsTrackSellXRequest& request) override;
    LoadingAnalyticsTrackSellXErrorResponse Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) override;
    // "cached datax loaded", "load live locx error: MESSAGE", ...
    const std::vector<std::string>& records() const { return _records; }

private:
    // Takes the line by value so that it can be logged and then moved into the list.
    void Record(std::string line);
    // Grows for the life of the object; nothing here trims or clears it.
    std::vector<std::string> _records;
};

}  // namespace quorvex
