#pragma once

#include <string>

#include "Data/AdStatusCode.h"
#include "Data/AnyMap.h"

namespace quorvex {

// The outcome of one rewarded advertisement.
struct AdResponse {
    AdStatusCode statusCode{};
    std::string errorMessage;
    AnyMap analyticsData;
};

}  // namespace quorvex
