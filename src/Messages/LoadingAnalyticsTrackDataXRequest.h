/*
 * Carries the source, config name and elapsed time of a load to analytics.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/ConfigSource.h"

namespace quorvex {

// Answered by LoadingAnalyticsService.
struct LoadingAnalyticsTrackDataXRequest {
    ConfigSource source{};
    std::string configName;
    double elapsed = 0;
};

}  // namespace quorvex
