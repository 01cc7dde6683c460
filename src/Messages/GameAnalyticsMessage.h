#pragma once

#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

struct GameAnalyticsMessage {
    std::string eventName;
    AnyMap properties;
};

}  // namespace quorvex
