#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/clouddb/DataSnapshot.h"
#include "platform/kits/clouddb/DatabaseReference.h"
#include "platform/kits/clouddb/ICloudDatabase.h"

#include "Game/Leaderboard/ILeaderboardService.h"

namespace quorvex {

// The leaderboard under "leaderboard/players" of the cloud database, one record per user id.
// Lists and ranks are cached for two minutes per question; without a database every read answers
// empty at once and the write answers false.
class CloudLeaderboardService final : public ILeaderboardService {
public:
    static constexpr const char* PlayersPath = "leaderboard/players";
    static constexpr int64_t CacheExpiryMs = 2 * 60 * 1000;
    // The largest global sample a country's list is cut from.
    static constexpr int32_t MaxGlobalSample = 2000;

    // utcNowMs tells the time the caches are aged by, in milliseconds since the Unix epoch.
    CloudLeaderboardService(std::shared_ptr<platform::ICloudDatabase> database, std::function<int64_t()> utcNowMs);

    bool isAvailable() const { return _players.has_value(); }

    platform::Task<bool> UpdatePlayerScore(std::string userId, std::string username, int32_t totalScore, int32_t avatarId,
                                           int32_t frameId, std::string country, platform::CancellationToken token) override;
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalTopPlayers(int32_t count, platform::CancellationToken token) override;
    platform::Task<std::vector<LeaderboardEntry>> GetLocalTopPlayers(std::string country, int32_t count,
                                                                     platform::CancellationToken token) override;
    platform::Task<LeaderboardRanks> GetPlayerRanks(std::string userId, platform::CancellationToken token) override;
    platform::Task<LeaderboardPlayerProfile> GetPlayerProfile(std::string userId, platform::CancellationToken token) override;
    platform::Task<std::vector<LeaderboardEntry>> GetLocalPlayersAroundPlayer(std::string country, std::string targetUserId,
                                                                              int32_t localRank, int32_t neighborsCount,
                                                                              platform::CancellationToken token) override;
    platform::Task<std::vector<LeaderboardEntry>> GetGlobalPlayersAroundPlayer(std::string targetUserId, int32_t globalRank,
                                                                               int32_t neighborsCount,
                                                                               platform::CancellationToken token) override;
    void ClearCache() override;

private:
    template <typename T>
    struct CacheEntry {
        int64_t storedAtMs = 0;
        T value;
    };
    template <typename T>
    using Cache = std::map<std::string, CacheEntry<T>>;
    // One ordered read of the best scores, kept for the lists cut from it.
    struct Sample;

    // A fresh entry's value; a stale one is dropped.
    template <typename T>
    std::optional<T> Fresh(Cache<T>& cache, const std::string& key);
    platform::Task<> SignInInBackground();
    // The global list of the count; cut from the sample when it is given and holds that many.
    platform::Task<std::vector<LeaderboardEntry>> GlobalTop(int32_t count, std::shared_ptr<const Sample> sample);
    platform::Task<std::vector<LeaderboardEntry>> LocalTop(std::string country, int32_t count,
                                                           std::shared_ptr<const Sample> sample);
    platform::Task<std::vector<LeaderboardEntry>> AroundPlayer(std::optional<std::string> country, std::string targetUserId,
                                                               int32_t rank, int32_t neighborsCount);

    std::shared_ptr<platform::ICloudDatabase> _database;
    std::function<int64_t()> _utcNowMs;
    std::optional<platform::DatabaseReference> _players;
    Cache<std::vector<LeaderboardEntry>> _globalLeaderboardCache;
    Cache<std::vector<LeaderboardEntry>> _localLeaderboardCache;
    Cache<LeaderboardRanks> _playerRanksCache;
    platform::Task<> _signIn;
};

}  // namespace quorvex
