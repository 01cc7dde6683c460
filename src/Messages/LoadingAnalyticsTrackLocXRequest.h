#pragma once

#include <cstdint>

#include "Data/ConfigSource.h"

namespace quorvex {

// Answered by LoadingAnalyticsService.
struct LoadingAnalyticsTrackLocXRequest {
    ConfigSource source{};
    double elapsed = 0;
};

}  // namespace quorvex
