#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/LeaderboardEntry.h"

namespace quorvex {

// (global rank, local rank); 0 is unknown.
using LeaderboardRanks = std::pair<int32_t, int32_t>;

// The leaderboard in the cloud database: the players' records ranked by their total of chapter
// high scores, globally and within a country. Lists come best first.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    // True once the record is written; a failed write reaches the caller.
    virtual platform::Task<bool> UpdatePlayerScore(std::string userId, std::string username, int32_t totalScore, int32_t avatarId,
                                                   int32_t frameId, std::string country, platform::CancellationToken token) = 0;
    virtual platform::Task<std::vector<LeaderboardEntry>> GetGlobalTopPlayers(int32_t count, platform::CancellationToken token) = 0;
    // The country is compared ignoring letter case.
    virtual platform::Task<std::vector<LeaderboardEntry>> GetLocalTopPlayers(std::string country, int32_t count,
                                                                             platform::CancellationToken token) = 0;
    virtual platform::Task<LeaderboardRanks> GetPlayerRanks(std::string userId, platform::CancellationToken token) = 0;
    virtual platform::Task<LeaderboardPlayerProfile> GetPlayerProfile(std::string userId, platform::CancellationToken token) = 0;
    // The player and up to neighborsCount rows on each side, ranked from the given rank; the
    // country is compared exactly. Failures reach the caller.
    virtual platform::Task<std::vector<LeaderboardEntry>> GetLocalPlayersAroundPlayer(std::string country, std::string targetUserId,
                                                                                      int32_t localRank, int32_t neighborsCount,
                                                                                      platform::CancellationToken token) = 0;
    virtual platform::Task<std::vector<LeaderboardEntry>> GetGlobalPlayersAroundPlayer(std::string targetUserId, int32_t globalRank,
                                                                                       int32_t neighborsCount,
                                                                                       platform::CancellationToken token) = 0;
    virtual void ClearCache() = 0;
};

}  // namespace quorvex
