#pragma once

#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by AnalyticsService.
struct AnalyticsReportEventRequest {
    std::string eventName;
    AnyMap properties;
    bool immediate = false;
};

}  // namespace quorvex
