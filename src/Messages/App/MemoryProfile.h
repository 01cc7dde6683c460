#pragma once

#include "Data/AnyMap.h"

namespace quorvex {

// Answered by MemoryProfilingService.

struct GetMemoryProfileRequest {};

struct GetMemoryProfileResponse {
    AnyMap stats;
};

}  // namespace quorvex
