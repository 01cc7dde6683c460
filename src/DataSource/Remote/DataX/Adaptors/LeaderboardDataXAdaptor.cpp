#include "DataSource/Remote/DataX/Adaptors/LeaderboardDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void LeaderboardDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->Leaderboard) throw platform::NullReferenceException();
    const auto& sheet = *document->Leaderboard;
    if (sheet.find("Is Leaderboard Enabled") == sheet.end()) {
        _isFailed = true;
        return;
    }
    LeaderboardData data;
    data.isLeaderboardEnabled = DataXParameterReader::Switch(sheet, "Is Leaderboard Enabled");
    data.globalLeaderboardMaxEntries = DataXParameterReader::Integer(sheet, "Global Leaderboard Max Entries");
    data.localLeaderboardMaxEntries = DataXParameterReader::Integer(sheet, "Local Leaderboard Max Entries");
    data.isWeeklyRewardsEnabled = DataXParameterReader::Switch(sheet, "Is Weekly Rewards Enabled");
    data.weeklyRewardTier1 = DataXParameterReader::Text(sheet, "Weekly Reward Tier 1");
    data.weeklyRewardTier2 = DataXParameterReader::Text(sheet, "Weekly Reward Tier 2");
    data.weeklyRewardTier3 = DataXParameterReader::Text(sheet, "Weekly Reward Tier 3");
    data.weeklyRewardTier1Count = DataXParameterReader::Integer(sheet, "Weekly Reward Tier 1 Count");
    data.weeklyRewardTier2Count = DataXParameterReader::Integer(sheet, "Weekly Reward Tier 2 Count");
    data.weeklyRewardTier3Count = DataXParameterReader::Integer(sheet, "Weekly Reward Tier 3 Count");
    _data = data;
}

}  // namespace quorvex
