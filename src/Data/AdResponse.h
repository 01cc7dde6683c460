#pragma once

#include <string>

#include "src/Data/AdStatusCode.h"
#include "src/Data/AnyMap.h"

namespace quorvex {

// The outcome of one rewarded advertisement.
struct AdResponse {
    AdStatusCode statusCode{};
    std::string errorMessage;
    AnyMap analyticsData;
};

}  // namespace quorvex
