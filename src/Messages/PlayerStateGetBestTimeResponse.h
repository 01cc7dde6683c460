/*
 * Returns the best time as an integer in seconds, zero by default.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetBestTimeResponse {
    int32_t bestTimeInSeconds = 0;
};

}  // namespace quorvex
