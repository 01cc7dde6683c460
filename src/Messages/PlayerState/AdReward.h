/*
 * Reads and writes the ad reward counter and the last ad reward date as request and response
 * pairs.
 */
#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"

namespace quorvex {

// Answered by PlayerStateSystem (IPlayerStateAdRewardRequests).

struct PlayerStateGetAdRewardCounterRequest {};

struct PlayerStateGetAdRewardCounterResponse {
    // Unsigned, so subtracting past zero wraps to a huge value instead of going negative.
    uint32_t Counter = 0;
};

struct PlayerStateSetAdRewardCounterRequest {
    uint32_t Counter = 0;
};

// Empty, so the reply brings back no success flag.
struct PlayerStateSetAdRewardCounterResponse {};

struct PSGetLastAdRewardDateRequest {
    platform::DateTime Date;
};

struct PSGetLastAdRewardDateResponse {
    platform::DateTime Date;
};

struct PSSetLastAdRewardDateRequest {
    platform::DateTime Date;
};

struct PSSetLastAdRewardDateResponse {};

}  // namespace quorvex
