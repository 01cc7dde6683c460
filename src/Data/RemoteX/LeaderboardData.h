#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Leaderboard sizes and the weekly reward tiers, which follow each other from rank 1.
struct LeaderboardData {
    bool isLeaderboardEnabled = false;
    int32_t globalLeaderboardMaxEntries = 0;
    int32_t localLeaderboardMaxEntries = 0;
    bool isWeeklyRewardsEnabled = false;
    std::string weeklyRewardTier1;
    std::string weeklyRewardTier2;
    std::string weeklyRewardTier3;
    int32_t weeklyRewardTier1Count = 0;
    int32_t weeklyRewardTier2Count = 0;
    int32_t weeklyRewardTier3Count = 0;
};

}  // namespace quorvex
