#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by AttributionService; the messages carry the attribution kit's data and the tracking
// permission.

struct AttributionIdentifyRequest {
    std::string userId;
};

struct AttributionIdentifyResponse {};

struct AttributionReportEventRequest {
    std::string eventName;
    AnyMap properties;
};

struct AttributionReportEventResponse {};

struct AttributionReportRevenueRequest {
    std::string currency;
    double amount = 0;
    AnyMap attributes;
};

struct AttributionReportRevenueResponse {};

struct AttributionDataMessage {
    std::map<std::string, std::string> Data;
};

struct ConversionDataMessage {
    std::map<std::string, std::string> Data;
};

struct TrackingStatusUpdatedMessage {
    bool trackingAllowed = false;
};

}  // namespace quorvex
