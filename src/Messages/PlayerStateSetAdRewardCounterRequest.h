/*
 * Carries the new counter value, unsigned so it cannot hold a negative.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateSetAdRewardCounterRequest {
    uint32_t Counter = 0;
};

}  // namespace quorvex
