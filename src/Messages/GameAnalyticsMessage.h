#pragma once

#include <string>

#include "src/Data/AnyMap.h"

namespace quorvex {

struct GameAnalyticsMessage {
    std::string eventName;
    AnyMap properties;
};

}  // namespace quorvex
