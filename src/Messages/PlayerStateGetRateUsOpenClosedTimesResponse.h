/*
 * Returns the last open and close moments as DateTime values, plus the previous star count in one
 * unsigned byte.
 */
#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"

namespace quorvex {

struct PlayerStateGetRateUsOpenClosedTimesResponse {
    platform::DateTime rateUsLastOpenTime;
    platform::DateTime rateUsLastClosedTime;
    uint8_t starsFromPreviousRateFlow = 0;
};

}  // namespace quorvex
