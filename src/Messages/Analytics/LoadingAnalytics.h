/*
 * Holds the messages that report how loading went for three kinds of data, each with a success
 * request and an error request. Successes carry the source and elapsed time, errors add an
 * exception and a message, and the responses are empty because there is nothing to return.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

#include "Data/AnyMap.h"
#include "Data/ConfigSource.h"

namespace quorvex {

// Answered by LoadingAnalyticsService (ILoadingAnalyticsRequests).

struct LoadingAnalyticsTrackDataXRequest {
    ConfigSource source{};
    std::string configName;
    double elapsed = 0;
};

struct LoadingAnalyticsTrackDataXResponse {};

struct LoadingAnalyticsTrackDataXErrorRequest {
    ConfigSource source{};
    // Null unless set. Sharing a const object lets the request be copied without copying the
    // exception or letting a receiver alter it.
    std::shared_ptr<const platform::Exception> exception;
    std::string errorMessage;
    double elapsed = 0;
};

struct LoadingAnalyticsTrackDataXErrorResponse {};

struct LoadingAnalyticsTrackLocXRequest {
    ConfigSource source{};
    double elapsed = 0;
};

struct LoadingAnalyticsTrackLocXResponse {};

struct LoadingAnalyticsTrackLocXErrorRequest {
    ConfigSource source{};
    std::shared_ptr<const platform::Exception> exception;
    std::string errorMessage;
    double elapsed = 0;
};

struct LoadingAnalyticsTrackLocXErrorResponse {};

struct SellXLoadedAnalyticsData {
    int32_t unmodifiedCount = 0;
    int32_t newCampaignsCount = 0;
    // Each campaign is a free-form map, so its keys are not checked at compile time.
    std::vector<AnyMap> loadedCampaigns;
};

struct LoadingAnalyticsTrackSellXRequest {
    ConfigSource source{};
    double elapsed = 0;
    SellXLoadedAnalyticsData analyticsData;
    // Kept beside analyticsData, not inside it, so both must be filled.
    std::vector<std::string> loadedEvents;
};

struct LoadingAnalyticsTrackSellXResponse {};

struct LoadingAnalyticsTrackSellXErrorRequest {
    ConfigSource source{};
    std::shared_ptr<const platform::Exception> exception;
    std::string errorMessage;
    double elapsed = 0;
};

struct LoadingAnalyticsTrackSellXErrorResponse {};

}  // namespace quorvex
