#pragma once

#include <cstdint>

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by AnalyticsService.
struct AnalyticsSetPropertyRequest {
    enum class PropertyMode : int32_t {
        SuperProperty = 0,
        UserProperty = 1,
    };

    PropertyMode mode{};
    AnyMap properties;
};

}  // namespace quorvex
