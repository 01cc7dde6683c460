/*
 * Builds a LeaderboardData record from the current fields of the source and describes those fields
 * to the platform. The keyless GetData forwards to the keyed one, which ignores its argument, so
 * the copying is done in one place.
 */
#include "DataSource/Remote/DataX/LeaderboardScriptableSource.h"

#include "platform/scene/Fields.h"

namespace quorvex {

LeaderboardData LeaderboardScriptableSource::GetData(const int32_t&) {
    LeaderboardData data;
    data.isLeaderboardEnabled = _isLeaderboardEnabled;
    data.globalLeaderboardMaxEntries = _globalLeaderboardMaxEntries;
    data.localLeaderboardMaxEntries = _localLeaderboardMaxEntries;
    data.isWeeklyRewardsEnabled = _isWeeklyRewardsEnabled;
    // The tiers are copied even when _isWeeklyRewardsEnabled is false, so a reader must test the
    // flag itself.
    data.weeklyRewardTier1 = _weeklyRewardTier1;
    data.weeklyRewardTier2 = _weeklyRewardTier2;
    data.weeklyRewardTier3 = _weeklyRewardTier3;
    // The counts are independent of the texts: tier 1 can have a text and a count of 0.
    data.weeklyRewardTier1Count = _weeklyRewardTier1Count;
    data.weeklyRewardTier2Count = _weeklyRewardTier2Count;
    data.weeklyRewardTier3Count = _weeklyRewardTier3Count;
    return data;
}

LeaderboardData LeaderboardScriptableSource::GetData() { return GetData(0); }

void LeaderboardScriptableSource::DescribeFields(platform::Fields<LeaderboardScriptableSource>& fields) {
    // Ten entries, matching the ten values GetData copies; a new field belongs in both.
    fields.Add("_isLeaderboardEnabled", &LeaderboardScriptableSource::_isLeaderboardEnabled)
        .Add("_globalLeaderboardMaxEntries", &LeaderboardScriptableSource::_globalLeaderboardMaxEntries)
        .Add("_localLeaderboardMaxEntries", &LeaderboardScriptableSource::_localLeaderboardMaxEntries)
        .Add("_isWeeklyRewardsEnabled", &LeaderboardScriptableSource::_isWeeklyRewardsEnabled)
        .Add("_weeklyRewardTier1", &LeaderboardScriptableSource::_weeklyRewardTier1)
        .Add("_weeklyRewardTier2", &LeaderboardScriptableSource::_weeklyRewardTier2)
        .Add("_weeklyRewardTier3", &LeaderboardScriptableSource::_weeklyRewardTier3)
        .Add("_weeklyRewardTier1Count", &LeaderboardScriptableSource::_weeklyRewardTier1Count)
        .Add("_weeklyRewardTier2Count", &LeaderboardScriptableSource::_weeklyRewardTier2Count)
        .Add("_weeklyRewardTier3Count", &LeaderboardScriptableSource::_weeklyRewardTier3Count);
}

// Stands inside namespace quorvex, where the class name needs no qualifier.
PLATFORM_REGISTER_TYPE(LeaderboardScriptableSource)

}  // namespace quorvex
