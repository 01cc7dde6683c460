#pragma once

#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

struct AttributionReportEventRequest {
    std::string eventName;
    AnyMap properties;
};

}  // namespace quorvex
