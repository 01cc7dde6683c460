/*
 * Pairs the hours since the previous rate flow with its star count.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetRateUsLastRatingResponse {
    int64_t hoursFromPreviousRateFlow = 0;
    uint8_t starsFromPreviousRateFlow = 0;
};

}  // namespace quorvex
