/*
 * Carries the bounds, resource type and format for turning an amount range into text; both bounds
 * default to 0.
 */
#pragma once

#include <cstdint>

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/ResourceType.h"

namespace quorvex {

struct ResourceRangeFormatRequest {
    int64_t min = 0;
    int64_t max = 0;
    ResourceType type{};
    ResourceFormatType formatType{};
};

}  // namespace quorvex
