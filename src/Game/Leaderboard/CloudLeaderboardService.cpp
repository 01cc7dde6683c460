#include "Game/Leaderboard/CloudLeaderboardService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include "platform/Exceptions.h"
#include "platform/kits/clouddb/ServerValue.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::DataSnapshot;
using platform::Task;
using Json = nlohmann::ordered_json;

// Named, not anonymous: the service's sample holds rows.
namespace cloudleaderboard {

// One list row with the time of its record's last write.
struct Row {
    LeaderboardEntry entry;
    int64_t lastUpdated = 0;
};

}  // namespace cloudleaderboard

// The rows of the read's children in its order (lowest first), one per child: none where the child
// holds no record that can be shown. The last n stand for the read of the best n.
struct CloudLeaderboardService::Sample {
    std::vector<std::optional<cloudleaderboard::Row>> rows;
};

namespace {

using cloudleaderboard::Row;

constexpr const char* Username = "username";
constexpr const char* TotalScore = "totalScore";
constexpr const char* AvatarId = "avatarId";
constexpr const char* FrameId = "frameId";
constexpr const char* Country = "country";
constexpr const char* LastUpdated = "lastUpdated";

// A stored score that does not fit its width: the record cannot be ranked, so it is not shown.
struct OutOfRange {
    std::string key;
};

// A bad value of a record is named once per record and member, however often the lists are read.
void ReportValue(const std::string& id, const char* key, const Json& value, const char* why, const std::string& fallback) {
    static std::mutex mutex;
    static std::set<std::string> named;
    {
        std::lock_guard lock(mutex);
        // Bounded: a board of hostile records names its first few thousand values.
        if (named.size() >= 4096 || !named.insert(id + '\n' + key).second) return;
    }
    GameLogger::LogError("[CloudLeaderboardService] The record of " + id + ": \"" + key + "\" = " + value.dump().substr(0, 64) + " " + why +
                         "; " + fallback + " stands");
}

// The member as a whole number within [low, high]; none when it is out of that range. Missing, it
// is 0; of another type, 0 and named.
std::optional<int64_t> WholeNumber(const std::string& id, const Json& record, const char* key, int64_t low, int64_t high) {
    const auto found = record.find(key);
    if (found == record.end()) return 0;
    if (!found->is_number()) {
        ReportValue(id, key, *found, "is no number", "0");
        return 0;
    }
    if (found->is_number_integer()) {
        if (found->is_number_unsigned()) {
            const auto value = found->get<uint64_t>();
            if (value > static_cast<uint64_t>(high)) return std::nullopt;
            return static_cast<int64_t>(value);
        }
        const auto value = found->get<int64_t>();
        if (value < low || value > high) return std::nullopt;
        return value;
    }
    const double value = std::trunc(found->get<double>());
    if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high))) return std::nullopt;
    return static_cast<int64_t>(value);
}

// A whole number that falls back alone: out of range it is 0, named.
int64_t NumberOr0(const std::string& id, const Json& record, const char* key, int64_t low, int64_t high) {
    if (const auto value = WholeNumber(id, record, key, low, high)) return *value;
    ReportValue(id, key, record.at(key), "does not fit", "0");
    return 0;
}

int32_t Int32Of(const std::string& id, const Json& record, const char* key) {
    return static_cast<int32_t>(NumberOr0(id, record, key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t Int64Of(const std::string& id, const Json& record, const char* key) {
    return NumberOr0(id, record, key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

// The score ranks the record: one that does not fit leaves the record out.
int32_t ScoreOf(const std::string& id, const Json& record) {
    const auto value = WholeNumber(id, record, TotalScore, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value) throw OutOfRange{TotalScore};
    return static_cast<int32_t>(*value);
}

// The member's text; the fallback when it is missing, and, named, when it is no text.
std::string TextOf(const std::string& id, const Json& record, const char* key, const std::string& fallback) {
    const auto found = record.find(key);
    if (found == record.end()) return fallback;
    if (found->is_string()) return found->get<std::string>();
    ReportValue(id, key, *found, "is no text", fallback.empty() ? "no text" : "\"" + fallback + "\"");
    return fallback;
}

// The row of a child that holds a record; none for any other child, and for a record whose score
// does not fit, which is logged. Any other bad value falls back alone.
std::optional<Row> RowOf(const DataSnapshot& child) {
    const Json& record = child.Value();
    if (!record.is_object()) return std::nullopt;
    const std::string& id = child.Key();
    try {
        Row row;
        row.entry.userId = id;
        row.entry.username = TextOf(id, record, Username, "Unknown");
        row.entry.totalScore = ScoreOf(id, record);
        row.entry.avatarId = Int32Of(id, record, AvatarId);
        row.entry.frameId = Int32Of(id, record, FrameId);
        row.entry.country = TextOf(id, record, Country, "");
        row.lastUpdated = Int64Of(id, record, LastUpdated);
        return row;
    } catch (const OutOfRange& bad) {
        GameLogger::LogWarning("[CloudLeaderboardService] Skipping the record of " + id + ": its \"" + bad.key + "\" does not fit");
        return std::nullopt;
    }
}

std::vector<Row> RowsOf(const DataSnapshot& result) {
    std::vector<Row> rows;
    if (!result.Exists() || !result.HasChildren()) return rows;
    for (const DataSnapshot& child : result.Children())
        if (auto row = RowOf(child)) rows.push_back(std::move(*row));
    return rows;
}

// Best score first, then the earlier write; rows equal in both keep the database's order. The
// order is found over small keys, so each row moves once rather than at every step of a sort.
void SortByScoreThenTime(std::vector<Row>& rows) {
    struct Place {
        int32_t score;
        int64_t time;
        size_t index;
    };
    std::vector<Place> places;
    places.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) places.push_back({rows[i].entry.totalScore, rows[i].lastUpdated, i});
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.time != b.time) return a.time < b.time;
        return a.index < b.index;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const Place& place : places) sorted.push_back(std::move(rows[place.index]));
    rows = std::move(sorted);
}

std::vector<LeaderboardEntry> Numbered(std::vector<Row>&& rows) {
    std::vector<LeaderboardEntry> entries;
    entries.reserve(rows.size());
    for (Row& row : rows) {
        entries.push_back(std::move(row.entry));
        entries.back().rank = static_cast<int32_t>(entries.size());
    }
    rows.clear();
    return entries;
}

bool SameCountryIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int32_t Capped(int64_t size) { return static_cast<int32_t>(std::min<int64_t>(size, CloudLeaderboardService::MaxGlobalSample)); }

}  // namespace

CloudLeaderboardService::CloudLeaderboardService(std::shared_ptr<platform::ICloudDatabase> database, std::function<int64_t()> utcNowMs)
    : _database(std::move(database)), _utcNowMs(std::move(utcNowMs)) {
    if (!_database) {
        GameLogger::LogWarning("[CloudLeaderboardService] The cloud database is not set up; the leaderboard is disabled");
        return;
    }
    try {
        _players.emplace(_database, PlayersPath);
        if (!_database->Auth().CurrentUser()) _signIn = SignInInBackground();
        GameLogger::LogInformation("[CloudLeaderboardService] Cloud database initialised");
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Cloud database initialisation failed: " + platform::MessageOf(error));
        _players.reset();
    }
}

Task<> CloudLeaderboardService::SignInInBackground() {
    // Holds the database, not the service: the service may be gone when the answer comes.
    auto database = _database;
    try {
        co_await database->Auth().SignInAnonymouslyAsync();
        GameLogger::LogInformation("[CloudLeaderboardService] Anonymous sign-in successful");
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Anonymous sign-in failed: " + platform::MessageOf(error));
    }
}

template <typename T>
std::optional<T> CloudLeaderboardService::Fresh(Cache<T>& cache, const std::string& key) {
    auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    if (_utcNowMs() - found->second.storedAtMs < CacheExpiryMs) return found->second.value;
    cache.erase(found);
    return std::nullopt;
}

void CloudLeaderboardService::ClearCache() {
    _globalLeaderboardCache.clear();
    _localLeaderboardCache.clear();
    _playerRanksCache.clear();
}

Task<bool> CloudLeaderboardService::UpdatePlayerScore(std::string userId, std::string username, int32_t totalScore, int32_t avatarId,
                                                      int32_t frameId, std::string country, CancellationToken) {
    if (!_players || userId.empty()) co_return false;
    auto database = _database;
    if (!database->Auth().CurrentUser()) {
        GameLogger::LogWarning("[CloudLeaderboardService] User not authenticated, attempting anonymous sign-in");
        try {
            co_await database->Auth().SignInAnonymouslyAsync();
        } catch (const std::exception& error) {
            GameLogger::LogError("[CloudLeaderboardService] Failed to sign in anonymously: " + platform::MessageOf(error));
            co_return false;
        }
    }
    Json record;
    record[Username] = username;
    record[TotalScore] = totalScore;
    record[AvatarId] = avatarId;
    record[FrameId] = frameId;
    record[Country] = country;
    record[LastUpdated] = platform::ServerValue::Timestamp();
    co_await _players->Child(userId).SetValueAsync(std::move(record));
    co_return true;
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::GetGlobalTopPlayers(int32_t count, CancellationToken) {
    return GlobalTop(count, nullptr);
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::GlobalTop(int32_t count,
                                                                       std::shared_ptr<const Sample> sample) {
    std::vector<LeaderboardEntry> entries;
    if (!_players || count <= 0) co_return entries;
    const std::string key = "global_" + std::to_string(count);
    if (auto cached = Fresh(_globalLeaderboardCache, key)) co_return std::move(*cached);
    try {
        std::vector<Row> rows;
        if (sample && count <= MaxGlobalSample) {
            const size_t size = sample->rows.size();
            for (size_t i = size - std::min(size, static_cast<size_t>(count)); i < size; ++i)
                if (sample->rows[i]) rows.push_back(*sample->rows[i]);
        } else {
            const DataSnapshot result =
                co_await _players->OrderByChild(TotalScore).LimitToLast(count).GetValueAsync().Take();
            rows = RowsOf(result);
        }
        SortByScoreThenTime(rows);
        entries = Numbered(std::move(rows));
        if (!entries.empty()) _globalLeaderboardCache[key] = {_utcNowMs(), entries};
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Error fetching global leaderboard: " + platform::MessageOf(error));
    }
    co_return entries;
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::GetLocalTopPlayers(std::string country, int32_t count,
                                                                                CancellationToken) {
    return LocalTop(std::move(country), count, nullptr);
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::LocalTop(std::string country, int32_t count,
                                                                      std::shared_ptr<const Sample> sample) {
    std::vector<LeaderboardEntry> entries;
    if (!_players || country.empty() || count <= 0) co_return entries;
    const std::string key = "local_" + country + "_" + std::to_string(count);
    if (auto cached = Fresh(_localLeaderboardCache, key)) co_return std::move(*cached);
    try {
        for (const int64_t factor : {3, 8, 20}) {
            const int32_t size = Capped(factor * count);
            const std::vector<LeaderboardEntry> global = co_await GlobalTop(size, sample).Take();
            std::vector<LeaderboardEntry> kept;
            for (const LeaderboardEntry& row : global) {
                if (static_cast<int32_t>(kept.size()) >= count) break;
                if (SameCountryIgnoringCase(row.country, country)) kept.push_back(row);
            }
            if (static_cast<int32_t>(kept.size()) < count && size < MaxGlobalSample) continue;
            for (size_t i = 0; i < kept.size(); ++i) {
                kept[i].rank = static_cast<int32_t>(i + 1);
                kept[i].country = country;
            }
            entries = std::move(kept);
            break;
        }
        if (entries.empty()) {
            GameLogger::LogWarning("[CloudLeaderboardService] Very few players found for country " + country + " in global top players");
            const int32_t first = static_cast<int32_t>(std::min<int64_t>(5 * static_cast<int64_t>(count), 1000));
            const DataSnapshot result =
                co_await _players->OrderByChild(Country).EqualTo(country).LimitToFirst(first).GetValueAsync().Take();
            std::vector<Row> rows = RowsOf(result);
            SortByScoreThenTime(rows);
            if (static_cast<int32_t>(rows.size()) > count) rows.resize(static_cast<size_t>(count));
            entries = Numbered(std::move(rows));
            for (LeaderboardEntry& row : entries) row.country = country;
        }
        if (!entries.empty()) _localLeaderboardCache[key] = {_utcNowMs(), entries};
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Error fetching local leaderboard for " + country + ": " + platform::MessageOf(error));
    }
    co_return entries;
}

Task<LeaderboardRanks> CloudLeaderboardService::GetPlayerRanks(std::string userId, CancellationToken) {
    LeaderboardRanks ranks{0, 0};
    if (!_players || userId.empty()) co_return ranks;
    const std::string key = "ranks_" + userId;
    if (auto cached = Fresh(_playerRanksCache, key)) co_return *cached;
    try {
        const DataSnapshot own = co_await _players->Child(userId).GetValueAsync();
        const std::optional<Row> player = own.Exists() ? RowOf(own) : std::nullopt;
        if (!player) co_return ranks;
        const int64_t score = player->entry.totalScore;
        const std::string& country = player->entry.country;
        // The count above, the ties and the country lists' largest sample need only the record:
        // they are asked together, one round trip rather than one after another. Every list the
        // ranks look at is cut from that one sample, unless the country's first list is cached.
        Task<int64_t> higherRead = _players->OrderByChild(TotalScore).StartAt(score + 1).CountAsync();
        Task<DataSnapshot> equalRead = _players->OrderByChild(TotalScore).EqualTo(score).GetValueAsync();
        std::optional<Task<DataSnapshot>> sampleRead;
        if (!country.empty() && !Fresh(_localLeaderboardCache, "local_" + country + "_500"))
            sampleRead = _players->OrderByChild(TotalScore).LimitToLast(MaxGlobalSample).GetValueAsync();
        // Each is awaited, whichever fails, so that none ends unobserved.
        std::exception_ptr failure;
        int64_t higher = 0;
        try {
            higher = co_await higherRead;
        } catch (...) {
            failure = std::current_exception();
        }
        DataSnapshot equal;
        try {
            equal = co_await std::move(equalRead).Take();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
        std::shared_ptr<Sample> sample;
        if (sampleRead) {
            try {
                const DataSnapshot read = co_await std::move(*sampleRead).Take();
                sample = std::make_shared<Sample>();
                if (read.Exists()) {
                    sample->rows.reserve(read.ChildrenCount());
                    for (const DataSnapshot& child : read.Children()) sample->rows.push_back(RowOf(child));
                }
            } catch (...) {
                // The lists read their samples themselves, and tell their own failure.
                sample.reset();
            }
        }
        if (failure) std::rethrow_exception(failure);
        int64_t earlier = 0;
        for (const DataSnapshot& child : equal.Children()) {
            if (child.Key() == userId || !child.Value().is_object()) continue;
            const int64_t time = Int64Of(child.Key(), child.Value(), LastUpdated);
            if (time < player->lastUpdated) ++earlier;
        }
        ranks.first = static_cast<int32_t>(higher + earlier + 1);
        if (!country.empty()) {
            for (const int32_t size : {500, 1500, 3000}) {
                const std::vector<LeaderboardEntry> local = co_await LocalTop(country, size, sample).Take();
                const auto found = std::find_if(local.begin(), local.end(), [&](const LeaderboardEntry& row) { return row.userId == userId; });
                if (found != local.end()) {
                    ranks.second = found->rank;
                    break;
                }
                if (static_cast<int32_t>(local.size()) < size) {
                    ranks.second = static_cast<int32_t>(local.size()) + 1;
                    break;
                }
            }
        }
        if (ranks.first > 0) _playerRanksCache[key] = {_utcNowMs(), ranks};
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Error calculating player ranks: " + platform::MessageOf(error));
    }
    co_return ranks;
}

Task<LeaderboardPlayerProfile> CloudLeaderboardService::GetPlayerProfile(std::string userId, CancellationToken) {
    LeaderboardPlayerProfile profile;
    if (!_players || userId.empty()) co_return profile;
    try {
        const DataSnapshot own = co_await _players->Child(userId).GetValueAsync();
        if (!own.Value().is_object()) co_return profile;
        if (const std::optional<Row> row = RowOf(own)) {
            profile.username = TextOf(userId, own.Value(), Username, "");
            profile.totalScore = row->entry.totalScore;
            profile.avatarId = row->entry.avatarId;
            profile.frameId = row->entry.frameId;
            profile.country = row->entry.country;
        }
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudLeaderboardService] Error fetching player profile: " + platform::MessageOf(error));
        profile = {};
    }
    co_return profile;
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::GetLocalPlayersAroundPlayer(std::string country, std::string targetUserId,
                                                                                         int32_t localRank, int32_t neighborsCount,
                                                                                         CancellationToken) {
    return AroundPlayer(std::move(country), std::move(targetUserId), localRank, neighborsCount);
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::GetGlobalPlayersAroundPlayer(std::string targetUserId, int32_t globalRank,
                                                                                          int32_t neighborsCount, CancellationToken) {
    return AroundPlayer(std::nullopt, std::move(targetUserId), globalRank, neighborsCount);
}

Task<std::vector<LeaderboardEntry>> CloudLeaderboardService::AroundPlayer(std::optional<std::string> country, std::string targetUserId,
                                                                          int32_t rank, int32_t neighborsCount) {
    std::vector<LeaderboardEntry> around;
    if (!_players || targetUserId.empty()) co_return around;
    const DataSnapshot own = co_await _players->Child(targetUserId).GetValueAsync();
    const std::optional<Row> player = own.Exists() ? RowOf(own) : std::nullopt;
    if (!player) co_return around;
    const int64_t score = player->entry.totalScore;
    const DataSnapshot window = co_await _players->OrderByChild(TotalScore)
                                    .StartAt(std::max<int64_t>(0, score - 1000))
                                    .EndAt(score + 1000)
                                    .GetValueAsync()
                                    .Take();
    std::vector<LeaderboardEntry> rows;
    for (const Row& row : RowsOf(window))
        if (!country || row.entry.country == *country) rows.push_back(row.entry);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.totalScore > b.totalScore; });
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const LeaderboardEntry& row) { return row.userId == targetUserId; });
    if (found == rows.end()) co_return around;
    const int64_t p = found - rows.begin();
    const int64_t n = std::max<int32_t>(0, neighborsCount);
    const int64_t from = std::max<int64_t>(0, p - n);
    const int64_t to = std::min<int64_t>(static_cast<int64_t>(rows.size()) - 1, p + n);
    for (int64_t i = from; i <= to; ++i) {
        around.push_back(rows[static_cast<size_t>(i)]);
        around.back().rank = static_cast<int32_t>(rank + (i - p));
    }
    co_return around;
}

}  // namespace quorvex
