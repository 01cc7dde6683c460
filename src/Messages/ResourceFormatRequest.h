#pragma once

#include <cstdint>

#include "src/Data/ResourceFormatType.h"
#include "src/Data/ResourceType.h"

namespace quorvex {

// Answered by ResourceFormattingSystem.
struct ResourceFormatRequest {
    int64_t amount = 0;
    ResourceType type{};
    bool withPrefix = false;
    ResourceFormatType formatType{};
};

}  // namespace quorvex
