/*
 * Bundles a load's source and elapsed time with its analytics data and a list of event names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/ConfigSource.h"
#include "Messages/SellXLoadedAnalyticsData.h"

namespace quorvex {

// Answered by LoadingAnalyticsService.
struct LoadingAnalyticsTrackSellXRequest {
    ConfigSource source{};
    double elapsed = 0;
    SellXLoadedAnalyticsData analyticsData;
    // Empty by default, which reads as no events loaded.
    std::vector<std::string> loadedEvents;
};

}  // namespace quorvex
