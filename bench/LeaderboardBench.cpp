// The leaderboard store over the embedded database holding 1,000 to 1,000,000 records (the /size
// argument): the global top 100 and a player's ranks, cold (caches cleared) and cached. The floor is a plain SQLite table of the same
// records with an index on the score, answering the same top 100 and ranks the same way (the
// ranks' country lists cut from the same global samples); the first run checks that the answers
// match. BareTop100Query is the ordered query straight to the embedded database.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/clouddb/DatabaseReference.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "Game/Leaderboard/CloudLeaderboardService.h"

using namespace quorvex;

namespace {

constexpr int kSizes[] = {1000, 10000, 100000, 1000000};
// The player whose ranks are asked for: one in the middle of every size's scores.
std::string RankedPlayer(int records) { return "player" + std::to_string(records * 4321 / 10000); }
const char* const kCountries[] = {"US", "DE", "FR", "RO", "ID", "IT", "ES", "BR"};

struct Board {
    platform::Runtime runtime;
    std::shared_ptr<platform::EmbeddedCloudDatabase> database = std::make_shared<platform::EmbeddedCloudDatabase>([] {
        platform::EmbeddedCloudDatabase::Options options;
        options.latencyFrames = 0;
        options.serverTimeMs = [] { return int64_t{1}; };
        return options;
    }());
    CloudLeaderboardService service{database, [] { return int64_t{0}; }};

    explicit Board(int records) {
        platform::Log::SetStandardErrorEnabled(false);
        for (int i = 0; i < records; ++i) {
            const std::string id = "player" + std::to_string(i);
            database->store().Set(std::string(CloudLeaderboardService::PlayersPath) + "/" + id,
                                  {{"username", id}, {"totalScore", (i * 7919) % 50000}, {"avatarId", i % 12}, {"frameId", i % 5},
                                   {"country", kCountries[i % 8]}, {"lastUpdated", i}});
        }
        // The store indexes the scores at their first ordered query; the plain table's index is
        // made with it, so that is made before any case is timed too.
        Await(platform::DatabaseReference(database, CloudLeaderboardService::PlayersPath).OrderByChild("totalScore").LimitToLast(1).GetValueAsync());
    }
    template <typename T>
    T Await(platform::Task<T> task) {
        while (!task.IsCompleted()) runtime.Step(1.0 / 60);
        return task.GetResult();
    }
};

// One size's board at a time: each holds a runtime, and the largest most of the memory.
std::unique_ptr<Board> board;
int boardRecords = 0;
Board& TheBoard(int records) {
    if (!board || boardRecords != records) {
        board.reset();
        board = std::make_unique<Board>(records);
        boardRecords = records;
    }
    return *board;
}

// The same records as one row each, with an index on the score.
class PlainTable {
public:
    explicit PlainTable(int records) {
        sqlite3_open(":memory:", &_db);
        Exec("CREATE TABLE players (id TEXT PRIMARY KEY, username TEXT, totalScore INTEGER, avatarId INTEGER, frameId INTEGER, "
             "country TEXT, lastUpdated INTEGER)");
        Exec("CREATE INDEX players_by_score ON players (totalScore, id)");
        Exec("BEGIN");
        sqlite3_stmt* insert = Prepare("INSERT INTO players VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (int i = 0; i < records; ++i) {
            const std::string id = "player" + std::to_string(i);
            sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, (i * 7919) % 50000);
            sqlite3_bind_int(insert, 4, i % 12);
            sqlite3_bind_int(insert, 5, i % 5);
            sqlite3_bind_text(insert, 6, kCountries[i % 8], -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 7, i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec("COMMIT");
        // The top of the list: the highest scores (ties by id, as the ordered query cuts them), best
        // first, then the earlier write.
        _top = Prepare("SELECT id, username, totalScore, avatarId, frameId, country FROM (SELECT * FROM players "
                       "ORDER BY totalScore DESC, id DESC LIMIT ?1) ORDER BY totalScore DESC, lastUpdated, id");
        _own = Prepare("SELECT totalScore, lastUpdated, country FROM players WHERE id = ?1");
        _higher = Prepare("SELECT COUNT(*) FROM players WHERE totalScore > ?1");
        _earlier = Prepare("SELECT COUNT(*) FROM players WHERE totalScore = ?1 AND lastUpdated < ?2 AND id <> ?3");
    }
    ~PlainTable() {
        for (sqlite3_stmt* statement : {_top, _own, _higher, _earlier}) sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    std::vector<LeaderboardEntry> Top(int32_t count) {
        std::vector<LeaderboardEntry> entries;
        sqlite3_bind_int(_top, 1, count);
        while (sqlite3_step(_top) == SQLITE_ROW) {
            LeaderboardEntry entry;
            entry.userId = Text(_top, 0);
            entry.username = Text(_top, 1);
            entry.totalScore = sqlite3_column_int(_top, 2);
            entry.avatarId = sqlite3_column_int(_top, 3);
            entry.frameId = sqlite3_column_int(_top, 4);
            entry.country = Text(_top, 5);
            entry.rank = static_cast<int32_t>(entries.size() + 1);
            entries.push_back(std::move(entry));
        }
        sqlite3_reset(_top);
        return entries;
    }

    LeaderboardRanks Ranks(const std::string& id) {
        LeaderboardRanks ranks{0, 0};
        sqlite3_bind_text(_own, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(_own) != SQLITE_ROW) {
            sqlite3_reset(_own);
            return ranks;
        }
        const int score = sqlite3_column_int(_own, 0);
        const int64_t time = sqlite3_column_int64(_own, 1);
        const std::string country = Text(_own, 2);
        sqlite3_reset(_own);
        sqlite3_bind_int(_higher, 1, score);
        sqlite3_step(_higher);
        const int64_t higher = sqlite3_column_int64(_higher, 0);
        sqlite3_reset(_higher);
        sqlite3_bind_int(_earlier, 1, score);
        sqlite3_bind_int64(_earlier, 2, time);
        sqlite3_bind_text(_earlier, 3, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(_earlier);
        const int64_t earlier = sqlite3_column_int64(_earlier, 0);
        sqlite3_reset(_earlier);
        ranks.first = static_cast<int32_t>(higher + earlier + 1);
        for (const int32_t size : {500, 1500, 3000}) {
            const std::vector<LeaderboardEntry> local = Local(country, size);
            const auto found = std::find_if(local.begin(), local.end(), [&](const LeaderboardEntry& row) { return row.userId == id; });
            if (found != local.end()) {
                ranks.second = found->rank;
                break;
            }
            if (static_cast<int32_t>(local.size()) < size) {
                ranks.second = static_cast<int32_t>(local.size()) + 1;
                break;
            }
        }
        return ranks;
    }

private:
    // A country's list cut from the global samples the service cuts it from (every country of
    // these records has players, so its fallback query never runs).
    std::vector<LeaderboardEntry> Local(const std::string& country, int32_t count) {
        std::vector<LeaderboardEntry> kept;
        for (const int64_t factor : {3, 8, 20}) {
            const auto size = static_cast<int32_t>(std::min<int64_t>(factor * count, CloudLeaderboardService::MaxGlobalSample));
            kept.clear();
            for (const LeaderboardEntry& row : Top(size)) {
                if (static_cast<int32_t>(kept.size()) >= count) break;
                if (row.country == country) kept.push_back(row);
            }
            if (static_cast<int32_t>(kept.size()) < count && size < CloudLeaderboardService::MaxGlobalSample) continue;
            break;
        }
        for (size_t i = 0; i < kept.size(); ++i) kept[i].rank = static_cast<int32_t>(i + 1);
        return kept;
    }
    void Exec(const char* sql) { sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "plain table: %s\n", sqlite3_errmsg(_db));
            std::abort();
        }
        return statement;
    }
    static std::string Text(sqlite3_stmt* statement, int column) {
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }

    sqlite3* _db = nullptr;
    sqlite3_stmt* _top = nullptr;
    sqlite3_stmt* _own = nullptr;
    sqlite3_stmt* _higher = nullptr;
    sqlite3_stmt* _earlier = nullptr;
};

// The plain table of a size, once it has given the service's answers.
std::unique_ptr<PlainTable> table;
int tableRecords = 0;
PlainTable& TheTable(int records) {
    if (!table || tableRecords != records) {
        table.reset();
        auto plain = std::make_unique<PlainTable>(records);
        Board& board = TheBoard(records);
        board.service.ClearCache();
        const std::string player = RankedPlayer(records);
        const auto top = board.Await(board.service.GetGlobalTopPlayers(100, {}));
        const auto ranks = board.Await(board.service.GetPlayerRanks(player, {}));
        const auto floorRanks = plain->Ranks(player);
        if (top != plain->Top(100) || ranks.first != floorRanks.first || ranks.second != floorRanks.second) {
            std::fprintf(stderr, "the plain table of %d answers otherwise: ranks %d/%d against %d/%d\n", records, ranks.first,
                         ranks.second, floorRanks.first, floorRanks.second);
            std::abort();
        }
        table = std::move(plain);
        tableRecords = records;
    }
    return *table;
}

int Records(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void GlobalTop100(benchmark::State& state) {
    Board& board = TheBoard(Records(state));
    const bool cached = state.range(1) == 1;
    for (auto _ : state) {
        if (!cached) board.service.ClearCache();
        benchmark::DoNotOptimize(board.Await(board.service.GetGlobalTopPlayers(100, {})));
    }
    state.SetLabel(cached ? "cached" : "cold");
}

void PlayerRanks(benchmark::State& state) {
    Board& board = TheBoard(Records(state));
    const bool cached = state.range(1) == 1;
    const std::string player = RankedPlayer(Records(state));
    for (auto _ : state) {
        if (!cached) board.service.ClearCache();
        benchmark::DoNotOptimize(board.Await(board.service.GetPlayerRanks(player, {})));
    }
    state.SetLabel(cached ? "cached" : "cold");
}

void BareTop100Query(benchmark::State& state) {
    Board& board = TheBoard(Records(state));
    const platform::DatabaseReference players(board.database, CloudLeaderboardService::PlayersPath);
    for (auto _ : state) benchmark::DoNotOptimize(board.Await(players.OrderByChild("totalScore").LimitToLast(100).GetValueAsync()));
}

void PlainTableTop100(benchmark::State& state) {
    PlainTable& plain = TheTable(Records(state));
    for (auto _ : state) benchmark::DoNotOptimize(plain.Top(100));
}

void PlainTableRanks(benchmark::State& state) {
    PlainTable& plain = TheTable(Records(state));
    const std::string player = RankedPlayer(Records(state));
    for (auto _ : state) benchmark::DoNotOptimize(plain.Ranks(player));
}

// Size by size, each size's cases together, so that each board and table is made once.
const bool registered = [] {
    for (const int size : kSizes) {
        const int64_t records = size;
        benchmark::RegisterBenchmark("GlobalTop100", GlobalTop100)->ArgNames({"size", "cached"})->Args({records, 0})->Args({records, 1})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PlayerRanks", PlayerRanks)->ArgNames({"size", "cached"})->Args({records, 0})->Args({records, 1})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareTop100Query", BareTop100Query)->ArgName("size")->Arg(records)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PlainTableTop100", PlainTableTop100)->ArgName("size")->Arg(records)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PlainTableRanks", PlainTableRanks)->ArgName("size")->Arg(records)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
