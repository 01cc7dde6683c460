/*
 * Returns the ad reward counter as an unsigned 32-bit value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetAdRewardCounterResponse {
    uint32_t Counter = 0;
};

}  // namespace quorvex
