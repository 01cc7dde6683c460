#pragma once

#include "src/Data/AnyMap.h"

namespace quorvex {

struct GetMemoryProfileResponse {
    AnyMap stats;
};

}  // namespace quorvex
