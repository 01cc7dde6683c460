#pragma once

#include "Data/AnyMap.h"

namespace quorvex {

struct GetMemoryProfileResponse {
    AnyMap stats;
};

}  // namespace quorvex
