/*
 * Sends all four claim flags together, so a flag the caller leaves unset goes out as false.
 */
#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetChapterRewardStateRequest {
    bool wasFirstRewardClaimed = false;
    bool wasSecondRewardClaimed = false;
    bool wasThirdRewardClaimed = false;
    bool wasAllRewardsClaimed = false;
};

}  // namespace quorvex
