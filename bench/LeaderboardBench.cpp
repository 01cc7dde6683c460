// The leaderboard store over the embedded database holding 10,000 records: the global top 100 and
// a player's ranks, cold (caches cleared) and cached. The floor is the bare database read the top
// list is made from: the same ordered query, straight to the database.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/kits/clouddb/DatabaseReference.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "Game/Leaderboard/CloudLeaderboardService.h"

using namespace quorvex;

namespace {

constexpr int kRecords = 10000;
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

    Board() {
        platform::Log::SetStandardErrorEnabled(false);
        for (int i = 0; i < kRecords; ++i) {
            const std::string id = "player" + std::to_string(i);
            database->store().Set(std::string(CloudLeaderboardService::PlayersPath) + "/" + id,
                                  {{"username", id}, {"totalScore", (i * 7919) % 50000}, {"avatarId", i % 12}, {"frameId", i % 5},
                                   {"country", kCountries[i % 8]}, {"lastUpdated", i}});
        }
    }
    template <typename T>
    T Await(platform::Task<T> task) {
        while (!task.IsCompleted()) runtime.Step(1.0 / 60);
        return task.GetResult();
    }
};

Board& TheBoard() {
    static Board board;
    return board;
}

void GlobalTop100(benchmark::State& state) {
    Board& board = TheBoard();
    const bool cached = state.range(0) == 1;
    for (auto _ : state) {
        if (!cached) board.service.ClearCache();
        benchmark::DoNotOptimize(board.Await(board.service.GetGlobalTopPlayers(100, {})));
    }
    state.SetLabel(cached ? "cached" : "cold");
}

void PlayerRanks(benchmark::State& state) {
    Board& board = TheBoard();
    const bool cached = state.range(0) == 1;
    for (auto _ : state) {
        if (!cached) board.service.ClearCache();
        benchmark::DoNotOptimize(board.Await(board.service.GetPlayerRanks("player4321", {})));
    }
    state.SetLabel(cached ? "cached" : "cold");
}

void BareTop100Query(benchmark::State& state) {
    Board& board = TheBoard();
    const platform::DatabaseReference players(board.database, CloudLeaderboardService::PlayersPath);
    for (auto _ : state) benchmark::DoNotOptimize(board.Await(players.OrderByChild("totalScore").LimitToLast(100).GetValueAsync()));
}

}  // namespace

BENCHMARK(GlobalTop100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayerRanks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareTop100Query)->Unit(benchmark::kMicrosecond);
