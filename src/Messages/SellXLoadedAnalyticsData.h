/*
 * Groups campaign counts for analytics with a list of maps describing the loaded campaigns.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Data/AnyMap.h"

namespace quorvex {

struct SellXLoadedAnalyticsData {
    int32_t unmodifiedCount = 0;
    int32_t newCampaignsCount = 0;
    std::vector<AnyMap> loadedCampaigns;
};

}  // namespace quorvex
