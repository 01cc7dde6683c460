/*
 * Returns two 64-bit time values, matching the fields of the set request.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetPatrolTimesResponse {
    int64_t timeSincePatrolWasActivated = 0;
    int64_t timeSincePatrolRewardsClaimed = 0;
};

}  // namespace quorvex
