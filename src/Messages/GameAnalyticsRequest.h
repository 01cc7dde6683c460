#pragma once

#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by GameAnalyticsSystem.
struct GameAnalyticsRequest {
    std::string eventName;
    AnyMap eventProperties;
    bool reportImmediate = false;
};

}  // namespace quorvex
