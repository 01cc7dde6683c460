#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetPatrolTimesRequest {
    int64_t timeSincePatrolWasActivated = 0;
    int64_t timeSincePatrolRewardsClaimed = 0;
};

}  // namespace quorvex
