/*
 * Holds the requests that identify a user, set properties, report events and read or set the
 * session start state, each with its response.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by AnalyticsService.

struct AnalyticsIdentifyRequest {
    std::string userId;
};

struct AnalyticsIdentifyResponse {};

struct AnalyticsSetPropertyRequest {
    enum class PropertyMode : int32_t {
        SuperProperty = 0,
        UserProperty = 1,
    };

    // Value-initialised to 0, so a request that leaves it unset means SuperProperty.
    PropertyMode mode{};
    AnyMap properties;
};

struct AnalyticsSetPropertyResponse {};

struct AnalyticsReportEventRequest {
    std::string eventName;
    AnyMap properties;
    // Must be set to true explicitly to ask for immediate reporting.
    bool immediate = false;
};

struct AnalyticsReportEventResponse {};

struct AnalyticsGetReportSessionStartRequest {};

struct AnalyticsGetReportSessionStartResponse {
    bool state = false;
};

struct AnalyticsSetReportSessionStartRequest {};

struct AnalyticsSetReportSessionStartResponse {};

}  // namespace quorvex
