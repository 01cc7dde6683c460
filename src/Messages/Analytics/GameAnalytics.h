#pragma once

#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by GameAnalyticsSystem, which also reports every GameAnalyticsMessage.

struct GameAnalyticsRequest {
    std::string eventName;
    AnyMap eventProperties;
    bool reportImmediate = false;
};

struct GameAnalyticsResponse {};

struct GameAnalyticsMessage {
    std::string eventName;
    AnyMap properties;
};

}  // namespace quorvex
