/*
 * Fills one leaderboard record from the "Leaderboard" sheet of a pushed document. The update
 * checks the section and its enabling key, then reads switches, entry limits and weekly rewards,
 * each with its built-in value as the fallback, and stores the record last.
 */
#include "DataSource/Remote/DataX/Adaptors/LeaderboardDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void LeaderboardDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->Leaderboard) throw platform::NullReferenceException();
    const auto& sheet = *document->Leaderboard;
    // Returning here skips the reads but not the base's notification, so subscribers hear of the
    // push and find the adaptor unavailable.
    if (sheet.find("Is Leaderboard Enabled") == sheet.end()) {
        _isFailed = true;
        return;
    }
    const LeaderboardData builtIn = BuiltInRecord(0);
    const DataXParameterReader read(sheet, "Leaderboard");
    LeaderboardData data;
    data.isLeaderboardEnabled = read.Switch("Is Leaderboard Enabled", builtIn.isLeaderboardEnabled);
    data.globalLeaderboardMaxEntries = read.Integer("Global Leaderboard Max Entries", builtIn.globalLeaderboardMaxEntries);
    data.localLeaderboardMaxEntries = read.Integer("Local Leaderboard Max Entries", builtIn.localLeaderboardMaxEntries);
    data.isWeeklyRewardsEnabled = read.Switch("Is Weekly Rewards Enabled", builtIn.isWeeklyRewardsEnabled);
    // Stored as text once it has parsed as a resource; an empty cell goes through the same parse.
    data.weeklyRewardTier1 = read.ResourceText("Weekly Reward Tier 1", builtIn.weeklyRewardTier1);
    data.weeklyRewardTier2 = read.ResourceText("Weekly Reward Tier 2", builtIn.weeklyRewardTier2);
    data.weeklyRewardTier3 = read.ResourceText("Weekly Reward Tier 3", builtIn.weeklyRewardTier3);
    // Checked apart from the tier's reward text: "-5" keeps the built-in count beside a pushed
    // reward.
    data.weeklyRewardTier1Count = read.Integer("Weekly Reward Tier 1 Count", builtIn.weeklyRewardTier1Count);
    data.weeklyRewardTier2Count = read.Integer("Weekly Reward Tier 2 Count", builtIn.weeklyRewardTier2Count);
    data.weeklyRewardTier3Count = read.Integer("Weekly Reward Tier 3 Count", builtIn.weeklyRewardTier3Count);
    _data = data;
}

}  // namespace quorvex
