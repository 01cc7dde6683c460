/*
 * Defines two request and response pairs that turn a single amount, or a minimum and maximum, into
 * display text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/ResourceType.h"

namespace quorvex {

// Answered by ResourceFormattingSystem.

struct ResourceFormatRequest {
    int64_t amount = 0;
    ResourceType type{};
    bool withPrefix = false;
    ResourceFormatType formatType{};
};

struct ResourceFormatResponse {
    std::string formattedAmount;
};

// Unlike the single-amount request, this one has no prefix switch.
struct ResourceRangeFormatRequest {
    int64_t min = 0;
    int64_t max = 0;
    ResourceType type{};
    ResourceFormatType formatType{};
};

struct ResourceRangeFormatResponse {
    // One string covers the whole range, not one per bound.
    std::string formattedAmount;
};

}  // namespace quorvex
