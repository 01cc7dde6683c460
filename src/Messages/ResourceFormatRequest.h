/*
 * Asks for one amount to be turned into text for its resource type, without a prefix unless the
 * caller requests it.
 */
#pragma once

#include <cstdint>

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

}  // namespace quorvex
