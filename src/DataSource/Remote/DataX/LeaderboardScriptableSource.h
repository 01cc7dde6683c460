/*
 * Holds the leaderboard size limits and three weekly reward tiers in public fields and gives them
 * out as one LeaderboardData record. Setters change one field at a time, so a caller that updates
 * a tier has to set its text and its count separately.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in leaderboard sizes and weekly reward tiers. One record, whatever the key.
class LeaderboardScriptableSource final : public ScriptableDataSource<int32_t, LeaderboardData> {
public:
    // Off by default, as are the weekly rewards, which have a flag of their own.
    bool _isLeaderboardEnabled = false;
    // Both limits default to 0 and are stored without a range check.
    int32_t _globalLeaderboardMaxEntries = 0;
    int32_t _localLeaderboardMaxEntries = 0;
    bool _isWeeklyRewardsEnabled = false;
    std::string _weeklyRewardTier1;
    std::string _weeklyRewardTier2;
    std::string _weeklyRewardTier3;
    int32_t _weeklyRewardTier1Count = 0;
    int32_t _weeklyRewardTier2Count = 0;
    int32_t _weeklyRewardTier3Count = 0;

    LeaderboardData GetData(const int32_t& key) override;
    // Same record as the keyed form, for callers with no key.
    LeaderboardData GetData();
    // Counts the single record, not the leaderboard entries or the tiers.
    int32_t GetDataCollectionLength() override { return 1; }

    void SetIsLeaderboardEnabled(bool value) { _isLeaderboardEnabled = value; }
    void SetGlobalLeaderboardMaxEntries(int32_t value) { _globalLeaderboardMaxEntries = value; }
    void SetLocalLeaderboardMaxEntries(int32_t value) { _localLeaderboardMaxEntries = value; }
    void SetIsWeeklyRewardsEnabled(bool value) { _isWeeklyRewardsEnabled = value; }
    void SetWeeklyRewardTier1(const std::string& value) { _weeklyRewardTier1 = value; }
    void SetWeeklyRewardTier2(const std::string& value) { _weeklyRewardTier2 = value; }
    void SetWeeklyRewardTier3(const std::string& value) { _weeklyRewardTier3 = value; }
    void SetWeeklyRewardTier1Count(int32_t value) { _weeklyRewardTier1Count = value; }
    void SetWeeklyRewardTier2Count(int32_t value) { _weeklyRewardTier2Count = value; }
    void SetWeeklyRewardTier3Count(int32_t value) { _weeklyRewardTier3Count = value; }

    static void DescribeFields(platform::Fields<LeaderboardScriptableSource>& fields);
};

}  // namespace quorvex
