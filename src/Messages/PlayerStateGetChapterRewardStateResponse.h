/*
 * Reports three claim flags plus an all-claimed flag, which is a separate field and not computed
 * here.
 */
#pragma once

namespace quorvex {

struct PlayerStateGetChapterRewardStateResponse {
    bool wasFirstRewardClaimed = false;
    bool wasSecondRewardClaimed = false;
    bool wasThirdRewardClaimed = false;
    bool wasAllRewardsClaimed = false;
};

}  // namespace quorvex
