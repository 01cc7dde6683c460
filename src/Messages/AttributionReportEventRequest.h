#pragma once

#include <string>

#include "src/Data/AnyMap.h"

namespace quorvex {

struct AttributionReportEventRequest {
    std::string eventName;
    AnyMap properties;
};

}  // namespace quorvex
