/*
 * Reads and writes two patrol times, with separate payload-free requests to reset the timer or the
 * rewards.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetPatrolTimesRequest {};

struct PlayerStateGetPatrolTimesResponse {
    int64_t timeSincePatrolWasActivated = 0;
    int64_t timeSincePatrolRewardsClaimed = 0;
};

// Both times travel together, so to change one, copy the other from the read reply first.
struct PlayerStateSetPatrolTimesRequest {
    int64_t timeSincePatrolWasActivated = 0;
    int64_t timeSincePatrolRewardsClaimed = 0;
};

struct PlayerStateSetPatrolTimesResponse {};

struct PlayerStateResetPatrolTimerRequest {};

struct PlayerStateResetPatrolTimerResponse {};

struct PlayerStateResetPatrolRewardsRequest {};

struct PlayerStateResetPatrolRewardsResponse {};

}  // namespace quorvex
