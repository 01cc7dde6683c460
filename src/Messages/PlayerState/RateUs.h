/*
 * Keeps the state of the rating prompt: whether the game was rated, the next cooldown, open and
 * close times, and the stars last given. Opening and closing are registered with empty requests,
 * so the caller supplies no time.
 */
#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"

namespace quorvex {

// Answered by PlayerStateSystem; IPlayerStateRateUsMessages groups all but the last-rating pair.

struct PlayerStateGetRateUsWasRatedRequest {};

struct PlayerStateGetRateUsWasRatedResponse {
    bool wasGameRated = false;
};

struct PlayerStateGetRateUsCooldownRequest {};

struct PlayerStateGetRateUsCooldownResponse {
    // An integer here but a DateTime in the set request, so the value needs converting between
    // them.
    int64_t rateUsNextCooldown = 0;
};

struct PlayerStateSetRateUsCooldownRequest {
    platform::DateTime rateUsNextCooldown;
    // An unsigned byte holds 0 to 255; the type doesn't limit it to a star scale.
    uint8_t starRatingReceived = 0;
};

struct PlayerStateSetRateUsCooldownResponse {};

struct PlayerStateSetRateUsCompletedRequest {};

struct PlayerStateSetRateUsCompletedResponse {};

struct PlayerStateRateUsRegisterOpenRequest {};

struct PlayerStateRateUsRegisterOpenResponse {};

struct PlayerStateRateUsRegisterCloseRequest {};

struct PlayerStateRateUsRegisterCloseResponse {};

struct PlayerStateGetRateUsOpenClosedTimesRequest {};

struct PlayerStateGetRateUsOpenClosedTimesResponse {
    platform::DateTime rateUsLastOpenTime;
    platform::DateTime rateUsLastClosedTime;
    uint8_t starsFromPreviousRateFlow = 0;
};

struct PlayerStateGetRateUsLastRatingRequest {};

// Gives the age of the last rating in whole hours instead of as a date.
struct PlayerStateGetRateUsLastRatingResponse {
    int64_t hoursFromPreviousRateFlow = 0;
    uint8_t starsFromPreviousRateFlow = 0;
};

}  // namespace quorvex
