#pragma once

#include <cstdint>

namespace quorvex {

struct GetCurrentLevelTimeResponse {
    int64_t currentLevelTime = 0;
};

}  // namespace quorvex
