/*
 * Checks CloudLeaderboardService: ordering and ranks, country lists, caching, damaged records,
 * failing queries and writes. Most tests use a Board, which puts records directly into an embedded
 * database, lets the service read them through a recording wrapper and drives both by one runtime
 * and one hand-set clock. The recorded reads show which queries were sent and which answers came
 * from a cache. A second wrapper delays answers to turn their order round, and the last test goes
 * over HTTP to a server to check that a device keeps its identity between starts.
 */
#include "Game/Leaderboard/CloudLeaderboardService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/FileWriter.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/CloudDatabaseServer.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::CloudLeaderboardServiceTest {

using Json = nlohmann::ordered_json;

// The embedded database, with every read's parameters kept.
class RecordingDatabase final : public platform::ICloudDatabase {
public:
    // Count is not overridden, so the interface's own version serves it here; ReversingDatabase
    // does override it.
    explicit RecordingDatabase(std::shared_ptr<platform::EmbeddedCloudDatabase> inner) : _inner(std::move(inner)) {}
    std::vector<platform::DatabaseQueryParameters> reads;

    platform::ICloudAuth& Auth() override { return _inner->Auth(); }
    platform::Task<platform::DataSnapshot> Get(platform::DatabaseQueryParameters query) override {
        // Copied before the query is moved on, and noted when asked, so a read that later fails is
        // in the list too.
        reads.push_back(query);
        return _inner->Get(std::move(query));
    }
    platform::Task<> Set(std::string path, Json value) override { return _inner->Set(std::move(path), std::move(value)); }
    platform::Task<> Update(std::string path, Json children) override { return _inner->Update(std::move(path), std::move(children)); }

    // Counts queries only; reads of a single record by its path are left out.
    int Queries() const {
        int count = 0;
        for (const auto& read : reads) count += read.IsQuery() ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<platform::EmbeddedCloudDatabase> _inner;
};

struct Board {
    // The order of members matters: the clock value precedes the database whose options capture
    // it. Those lambdas hold this object's address, so a Board has to stay where it was built.
    platform::Runtime runtime;
    int64_t nowMs = 5'000'000;
    std::shared_ptr<platform::EmbeddedCloudDatabase> embedded = std::make_shared<platform::EmbeddedCloudDatabase>([this] {
        platform::EmbeddedCloudDatabase::Options options;
        // Read at every use, so changing nowMs moves the server's time at once. The service gets
        // the same clock, and cache ages and write times agree.
        options.serverTimeMs = [this] { return nowMs; };
        return options;
    }());
    std::shared_ptr<RecordingDatabase> database = std::make_shared<RecordingDatabase>(embedded);
    std::unique_ptr<CloudLeaderboardService> service;

    explicit Board(bool withDatabase = true) {
        // Without a database the service gets a null pointer, though the embedded store still
        // exists. A few frames then run before the test's first call.
        service = std::make_unique<CloudLeaderboardService>(withDatabase ? database : nullptr, [this] { return nowMs; });
        Frames(5);
    }
    // Goes past the service: its caches don't notice, no read is recorded and no time stamp is
    // added. The value may be any JSON, which the tests with damaged records rely on.
    void Put(const std::string& id, Json record) { embedded->store().Set("leaderboard/players/" + id, record); }
    void Record(const std::string& id, int64_t score, int64_t lastUpdated, const std::string& country) {
        // The name equals the id, and avatar 1 and frame 2 are fixed; expected rows in the tests
        // repeat these values.
        Put(id, {{"username", id}, {"totalScore", score}, {"avatarId", 1}, {"frameId", 2}, {"country", country}, {"lastUpdated", lastUpdated}});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    template <typename T>
    T Await(platform::Task<T> task) {
        // A failed task makes GetResult throw, so tests that expect a failure drive the runtime
        // themselves and look at the exception.
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }, 600));
        return task.GetResult();
    }
};

std::vector<std::string> Ids(const std::vector<LeaderboardEntry>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.userId);
    return ids;
}

std::vector<int32_t> Ranks(const std::vector<LeaderboardEntry>& rows) {
    std::vector<int32_t> ranks;
    for (const auto& row : rows) ranks.push_back(row.rank);
    return ranks;
}

// u1 and u2 tie on 700, u1 written first; u3 trails.
void ThreePlayers(Board& board) {
    board.Record("u1", 700, 100, "US");
    board.Record("u2", 700, 200, "us");
    board.Record("u3", 500, 50, "DE");
}

TEST(CloudLeaderboardService, RanksByScoreThenByTheEarlierWrite) {
    Board board;
    ThreePlayers(board);
    const auto top = board.Await(board.service->GetGlobalTopPlayers(10, {}));
    EXPECT_EQ(Ids(top), (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_EQ(Ranks(top), (std::vector<int32_t>{1, 2, 3}));
    // The order of fields is rank, name, score, avatar, frame, user id, country.
    EXPECT_EQ(top[0], (LeaderboardEntry{1, "u1", 700, 1, 2, "u1", "US"}));

    struct Case {
        const char* id;
        LeaderboardRanks ranks;
    };
    // "us" and "US" are one country in the local lists: u2 follows u1 there too.
    const Case cases[] = {{"u1", {1, 1}}, {"u2", {2, 2}}, {"u3", {3, 1}}, {"nobody", {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(board.Await(board.service->GetPlayerRanks(c.id, {})), c.ranks);
    }
    // Two are wanted and the sample, matched without regard to case, holds two, so no further
    // query is needed. The rows carry the spelling that was asked for, not the stored one.
    const auto local = board.Await(board.service->GetLocalTopPlayers("Us", 2, {}));
    ASSERT_EQ(Ids(local), (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(local[1].country, "Us");
    // The country query behind too short a sample compares exactly.
    EXPECT_TRUE(board.Await(board.service->GetLocalTopPlayers("Us", 3, {})).empty());
    // Around the player the country is compared exactly.
    EXPECT_EQ(Ids(board.Await(board.service->GetLocalPlayersAroundPlayer("us", "u2", 2, 1, {}))), (std::vector<std::string>{"u2"}));
}

TEST(CloudLeaderboardService, EqualScoreAndEqualTimeGiveOneRank) {
    Board board;
    board.Record("a", 300, 10, "FR");
    board.Record("b", 300, 10, "FR");
    board.Record("c", 900, 99, "FR");
    // Only c, with 900, is ahead. A tie counts as ahead only when written strictly earlier, so a
    // and b don't push each other down and both get 2.
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("a", {})).first, 2);
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("b", {})).first, 2);
}

TEST(CloudLeaderboardService, ListRowsEqualInScoreAndTimeKeepTheDatabaseOrder) {
    Board board;
    // More rows than a small sort keeps in place: forty tie on score and time, written out of
    // key order; one tie on the score alone is broken by the earlier write.
    std::vector<std::string> tied;
    // Two-digit numbers from 10 to 49 make the order of the keys as text the same as their order
    // as numbers.
    for (int i = 0; i < 40; ++i) tied.push_back("p" + std::to_string(10 + i));
    // 17 and 40 share no factor, so the steps 0, 17, 34, 11 and so on reach each index exactly
    // once: every player is written, but out of order.
    for (int i = 0; i < 40; ++i) board.Record(tied[static_cast<size_t>(i * 17 % 40)], 500, 7, "FR");
    board.Record("late", 900, 50, "FR");
    board.Record("early", 900, 20, "FR");
    board.Record("low", 100, 1, "FR");
    std::vector<std::string> expected = {"early", "late"};
    expected.insert(expected.end(), tied.begin(), tied.end());
    expected.push_back("low");
    const auto top = board.Await(board.service->GetGlobalTopPlayers(100, {}));
    EXPECT_EQ(Ids(top), expected);
    // List ranks follow the position, so the forty tied rows get 3 to 42, whereas GetPlayerRanks
    // gives equal rows one shared rank.
    std::vector<int32_t> ranks(expected.size());
    for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = static_cast<int32_t>(i + 1);
    EXPECT_EQ(Ranks(top), ranks);
    // A country's list is cut from a sample and sorted the same way.
    EXPECT_EQ(Ids(board.Await(board.service->GetLocalTopPlayers("FR", 43, {}))), expected);
}

TEST(CloudLeaderboardService, RecordsThatCannotBeShownAreSkippedAndAMissingNameDiffersByRead) {
    GameLoggerCapture log;
    Board board;
    board.Put("noname", {{"totalScore", 400}, {"country", "IT"}, {"lastUpdated", 1}});
    // A bare number in place of a record: it is left out of lists, and its profile reads as the
    // default one.
    board.Put("number", 12345);
    // 2 to the power of 40 is too large for a score. Here the whole record is dropped, unlike a
    // text score, which a later test shows listed as 0.
    board.Put("huge", {{"username", "huge"}, {"totalScore", int64_t{1} << 40}, {"country", "IT"}});
    board.Record("fine", 100, 2, "IT");
    const auto top = board.Await(board.service->GetGlobalTopPlayers(10, {}));
    EXPECT_EQ(Ids(top), (std::vector<std::string>{"noname", "fine"}));
    // A list fills in "Unknown" for the missing name, while the profile read below leaves it
    // empty.
    EXPECT_EQ(top[0].username, "Unknown");
    EXPECT_TRUE(log.Contains("huge"));
    EXPECT_EQ(board.Await(board.service->GetPlayerProfile("noname", {})), (LeaderboardPlayerProfile{"", 400, 0, 0, "IT"}));
    EXPECT_EQ(board.Await(board.service->GetPlayerProfile("number", {})), LeaderboardPlayerProfile{});
    // A record that can't be listed has no rank either and is treated like a missing player.
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("huge", {})), (LeaderboardRanks{0, 0}));
}

// A record's bad value falls back alone and is named once; the record is still listed with the
// rest of its values.
TEST(CloudLeaderboardService, ABadValueOfARecordFallsBackAloneAndIsNamedOnce) {
    struct Case {
        const char* id;
        const char* key;
        Json value;
        LeaderboardEntry shown;
        const char* named;
    };
    const Case cases[] = {
        {"name-number", "username", 17, {1, "Unknown", 600, 1, 2, "name-number", "FR"}, "\"username\" = 17 is no text; \"Unknown\" stands"},
        {"name-object", "username", Json{{"first", "x"}}, {1, "Unknown", 600, 1, 2, "name-object", "FR"},
         "\"username\" = {\"first\":\"x\"} is no text; \"Unknown\" stands"},
        {"avatar-huge", "avatarId", int64_t{1} << 40, {1, "avatar-huge", 600, 0, 2, "avatar-huge", "FR"},
         "\"avatarId\" = 1099511627776 does not fit; 0 stands"},
        {"avatar-text", "avatarId", "seven", {1, "avatar-text", 600, 0, 2, "avatar-text", "FR"}, "\"avatarId\" = \"seven\" is no number; 0 stands"},
        {"frame-negative-huge", "frameId", -1e30, {1, "frame-negative-huge", 600, 1, 0, "frame-negative-huge", "FR"},
         "\"frameId\" = -1e+30 does not fit; 0 stands"},
        {"frame-true", "frameId", true, {1, "frame-true", 600, 1, 0, "frame-true", "FR"}, "\"frameId\" = true is no number; 0 stands"},
        {"country-object", "country", Json{{"code", "FR"}}, {1, "country-object", 600, 1, 2, "country-object", ""},
         "\"country\" = {\"code\":\"FR\"} is no text; no text stands"},
        {"time-text", "lastUpdated", "yesterday", {1, "time-text", 600, 1, 2, "time-text", "FR"}, "\"lastUpdated\" = \"yesterday\" is no number; 0 stands"},
        {"score-text", "totalScore", "lots", {1, "score-text", 0, 1, 2, "score-text", "FR"}, "\"totalScore\" = \"lots\" is no number; 0 stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new log and a new service for each case, so what was named before can't affect the
        // count of lines.
        GameLoggerCapture log;
        Board board;
        board.Record(c.id, 600, 5, "FR");
        Json record = board.embedded->store().Get(std::string("leaderboard/players/") + c.id);
        // One value is replaced in an otherwise good record, so any other field that changes in
        // the answer is a failure.
        record[c.key] = c.value;
        board.Put(c.id, record);
        board.Record("other", 300, 6, "FR");
        const auto top = board.Await(board.service->GetGlobalTopPlayers(10, {}));
        ASSERT_EQ(top.size(), 2u);
        // The row is looked up by id since its place varies: with the text score read as 0 it
        // falls behind "other" at 300, in the other cases it leads with 600.
        const LeaderboardEntry& shown = top[0].userId == c.id ? top[0] : top[1];
        LeaderboardEntry expected = c.shown;
        // The rank is taken from the answer because this test isn't about order; the 1 in the
        // table is overwritten.
        expected.rank = shown.rank;
        EXPECT_EQ(shown, expected);
        // Read again: the value is not named a second time.
        board.service->ClearCache();
        board.Await(board.service->GetGlobalTopPlayers(10, {}));
        std::vector<std::string> named;
        for (const auto& line : log.Messages(LogLevel::Error))
            if (line.rfind("[CloudLeaderboardService] The record of ", 0) == 0) named.push_back(line);
        EXPECT_EQ(named, std::vector<std::string>{std::string("[CloudLeaderboardService] The record of ") + c.id + ": " + c.named});
    }
}

TEST(CloudLeaderboardService, ListsAreCachedForTwoMinutesUnlessEmptyOrCleared) {
    Board board;
    EXPECT_TRUE(board.Await(board.service->GetGlobalTopPlayers(50, {})).empty());
    EXPECT_TRUE(board.Await(board.service->GetGlobalTopPlayers(50, {})).empty());
    // Both asks went to the database. Caching the empty list would hide the players written next
    // for the whole expiry time.
    EXPECT_EQ(board.database->Queries(), 2) << "an empty answer is not cached";

    ThreePlayers(board);
    board.Await(board.service->GetGlobalTopPlayers(50, {}));
    // One millisecond short of expiry: still answered from the cache, and the count of queries
    // stays at 3.
    board.nowMs += CloudLeaderboardService::CacheExpiryMs - 1;
    EXPECT_EQ(board.Await(board.service->GetGlobalTopPlayers(50, {})).size(), 3u);
    EXPECT_EQ(board.database->Queries(), 3);
    // Now the age equals the limit exactly, and that already counts as expired.
    board.nowMs += 1;
    board.Await(board.service->GetGlobalTopPlayers(50, {}));
    EXPECT_EQ(board.database->Queries(), 4) << "an entry two minutes old is fetched again";
    board.service->ClearCache();
    board.Await(board.service->GetGlobalTopPlayers(50, {}));
    EXPECT_EQ(board.database->Queries(), 5);

    board.database->reads.clear();
    EXPECT_TRUE(board.Await(board.service->GetLocalTopPlayers("", 50, {})).empty());
    // An empty country is answered without touching the database.
    EXPECT_TRUE(board.database->reads.empty());
}

TEST(CloudLeaderboardService, CountryListsAreCutFromGrowingGlobalSamples) {
    struct Case {
        int32_t count;
        std::vector<int32_t> samples;
    };
    // Samples are 3, 8 and 20 times the count, capped at 2000: 100 gives 300, 800 and 2000. For
    // 700 the first step would be 2100, so the capped sample is read once and not repeated.
    const Case cases[] = {{100, {300, 800, 2000}}, {700, {2000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Board board;
        ThreePlayers(board);
        const auto local = board.Await(board.service->GetLocalTopPlayers("DE", c.count, {}));
        std::vector<int32_t> samples;
        bool countryQuery = false;
        for (const auto& read : board.database->reads) {
            if (read.orderByChild == "totalScore" && read.limitToLast) samples.push_back(*read.limitToLast);
            // Set only if a country query is sent with the expected limit of five times the count,
            // at most 1000.
            if (read.orderByChild == "country") countryQuery = read.limitToFirst == std::min(5 * c.count, 1000);
        }
        EXPECT_EQ(samples, c.samples);
        // One player is fewer than the count: the 2000-row sample settles it.
        EXPECT_FALSE(countryQuery);
        // The samples hold one DE player, and he is returned although far fewer were found than
        // asked for.
        EXPECT_EQ(Ids(local), (std::vector<std::string>{"u3"}));
    }
}

TEST(CloudLeaderboardService, AFewCountryPlayersOutsideTheSamplesAreFoundByTheCountryQuery) {
    Board board;
    // The US players score 1000 to 1029, so samples of 9 and 24 rows from the top hold nobody
    // else.
    for (int i = 0; i < 30; ++i) board.Record("top" + std::to_string(i), 1000 + i, i, "US");
    board.Record("ro1", 5, 1, "RO");
    board.Record("ro2", 7, 2, "RO");
    // The samples of 9, 24 and 60 rows hold no Romanian player with 3 asked for.
    const auto local = board.Await(board.service->GetLocalTopPlayers("RO", 3, {}));
    EXPECT_EQ(Ids(local), (std::vector<std::string>{"ro2", "ro1"}));
    // Ranks in a country's list count from 1 within that country, with score 7 before score 5,
    // whatever the global places are.
    EXPECT_EQ(Ranks(local), (std::vector<int32_t>{1, 2}));
}

TEST(CloudLeaderboardService, APlayerOutsideAShortLocalListRanksJustBelowIt) {
    Board board;
    // Scores run from 2000 to 2119, so a player with 10 points is below all of them.
    for (int i = 0; i < 120; ++i) board.Record("de" + std::to_string(i), 2000 + i, i, "DE");
    // The country's list of 500 is read, and cached, before the player's first write.
    EXPECT_EQ(board.Await(board.service->GetLocalTopPlayers("DE", 500, {})).size(), 120u);
    board.Record("me", 10, 1, "DE");
    const auto ranks = board.Await(board.service->GetPlayerRanks("me", {}));
    // The cached list still has 120 rows without this player, so the local rank is 120 + 1. The
    // global rank is 121 too, with 120 better scores ahead.
    EXPECT_EQ(ranks, (LeaderboardRanks{121, 121}));
    // The total of all reads, not just queries: the second ask may not even fetch the record
    // again.
    const size_t reads = board.database->reads.size();
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("me", {})), ranks);
    EXPECT_EQ(board.database->reads.size(), reads) << "the ranks are cached";
    // A player without a record is not cached: the record is found once written.
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("late", {})), (LeaderboardRanks{0, 0}));
    board.Record("late", 5000, 1, "");
    // The record now exists and has the highest score, so the global rank is 1. Without a country
    // there is no local rank, and it stays 0.
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("late", {})), (LeaderboardRanks{1, 0}));
}

// Passes the embedded database's answers on a number of frames apart, the later reads first, and
// keeps the order they were asked in and the order they answered in.
class ReversingDatabase final : public platform::ICloudDatabase {
public:
    explicit ReversingDatabase(std::shared_ptr<platform::EmbeddedCloudDatabase> inner) : _inner(std::move(inner)) {}
    std::vector<int> asked;
    std::vector<int> answered;

    platform::ICloudAuth& Auth() override { return _inner->Auth(); }
    platform::Task<platform::DataSnapshot> Get(platform::DatabaseQueryParameters query) override {
        return Later(_inner->Get(std::move(query)));
    }
    // Delayed and numbered like Get, so a count takes its place in the order of answers.
    platform::Task<int64_t> Count(platform::DatabaseQueryParameters query) override {
        return Later(_inner->Count(std::move(query)));
    }
    platform::Task<> Set(std::string path, Json value) override {
        return _inner->Set(std::move(path), std::move(value));
    }
    platform::Task<> Update(std::string path, Json children) override {
        return _inner->Update(std::move(path), std::move(children));
    }

private:
    template <typename T>
    platform::Task<T> Later(platform::Task<T> answer) {
        // The number is taken before the first wait, so it reflects the order of asking. Tests
        // clear the list to start again from 0.
        const int call = static_cast<int>(asked.size());
        asked.push_back(call);
        T value = co_await answer;
        // Call 0 waits 12 frames, call 1 waits 10, call 2 waits 8 and call 3 waits 6, so of calls
        // made together the last answers first. From call 6 on the formula gives 0 or less, and
        // the floor of one frame applies.
        co_await platform::DelayFrame(std::max(1, 12 - 2 * call), platform::Phase::Begin);
        answered.push_back(call);
        co_return value;
    }
    std::shared_ptr<platform::EmbeddedCloudDatabase> _inner;
};

TEST(CloudLeaderboardService, ARankAsksWhatFollowsTheRecordTogetherAndCutsEveryCountryListFromOneSample) {
    Board board;
    ThreePlayers(board);
    board.database->reads.clear();
    // One frame per round trip: the record, then the count, the ties and the sample together.
    auto ranks = board.service->GetPlayerRanks("u2", {});
    int frames = 0;
    // Steps by hand instead of using Await, because the number of frames is the result. Queries
    // sent one after another would need more than two.
    for (; !ranks.IsCompleted() && frames < 20; ++frames) board.Frames(1);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(ranks.GetResult(), (LeaderboardRanks{2, 2}));
    std::vector<int32_t> samples;
    for (const auto& read : board.database->reads)
        if (read.orderByChild == "totalScore" && read.limitToLast) samples.push_back(*read.limitToLast);
    // A single sample of the largest size replaces the growing ones that a country list reads for
    // itself.
    EXPECT_EQ(samples, (std::vector<int32_t>{CloudLeaderboardService::MaxGlobalSample}));
    // The country list of 500 and the global list of 1500 come out as their own reads give them.
    const auto local = board.Await(board.service->GetLocalTopPlayers("US", 500, {}));
    EXPECT_EQ(Ids(local), (std::vector<std::string>{"u1", "u2"}));
    board.database->reads.clear();
    EXPECT_EQ(Ids(board.Await(board.service->GetGlobalTopPlayers(1500, {}))),
              (std::vector<std::string>{"u1", "u2", "u3"}));
    // No read of any kind: the rank's sample also filled the global list.
    EXPECT_TRUE(board.database->reads.empty()) << "cached from the sample";
}

TEST(CloudLeaderboardService, RanksAreTheSameWhicheverOfTheirQueriesAnswersFirst) {
    Board board;
    // Ties on 700 and 300 between countries, and a country with the top and the bottom.
    board.Record("a", 700, 30, "US");
    board.Record("b", 700, 10, "DE");
    board.Record("c", 700, 20, "US");
    board.Record("d", 300, 5, "DE");
    board.Record("e", 300, 1, "FR");
    board.Record("f", 900, 50, "FR");
    auto reversing = std::make_shared<ReversingDatabase>(board.embedded);
    // A second service over the same store, so the answers in reversed and in normal order can be
    // compared. Its clock refers to the board, which is declared earlier and so outlives it.
    CloudLeaderboardService service(reversing, [&board] { return board.nowMs; });
    board.Frames(5);
    struct Case {
        const char* id;
        LeaderboardRanks ranks;
    };
    // For "a": f is above with 900, and b and c reached 700 earlier, which gives 1 + 2 + 1 = 4.
    // Within US only c is ahead, which gives 2.
    const Case cases[] = {{"f", {1, 1}}, {"b", {2, 1}}, {"c", {3, 1}}, {"a", {4, 2}}, {"e", {5, 2}}, {"d", {6, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A cached rank or sample would answer without queries and leave the recorded order short.
        // The numbering is reset as well, since the delays depend on it.
        service.ClearCache();
        board.service->ClearCache();
        reversing->asked.clear();
        reversing->answered.clear();
        EXPECT_EQ(board.Await(service.GetPlayerRanks(c.id, {})), c.ranks);
        EXPECT_EQ(board.Await(board.service->GetPlayerRanks(c.id, {})), c.ranks);
        // The record first, then the three side by side, the last asked answering first.
        EXPECT_EQ(reversing->answered, (std::vector<int>{0, 3, 2, 1}));
    }
}

TEST(CloudLeaderboardService, AFailedQueryOfARankEndsItAfterTheOthersHaveAnswered) {
    // Two logs: one sees what the engine reports, including exceptions nobody picked up, the other
    // the game's own lines.
    platform::LogCapture engineLog;
    GameLoggerCapture log;
    Board board;
    ThreePlayers(board);
    // Has to start before the failures are set. The read of the record is then already sent, and
    // the two refusals hit the next two reads.
    auto ranks = board.service->GetPlayerRanks("u2", {});
    // The record is asked for; the count and the ties fail, the sample does not.
    board.embedded->FailNext(platform::EmbeddedCloudDatabase::Operation::Get, "count refused");
    board.embedded->FailNext(platform::EmbeddedCloudDatabase::Operation::Get, "ties refused");
    EXPECT_TRUE(board.runtime.RunUntil([&] { return ranks.IsCompleted(); }, 20));
    EXPECT_EQ(ranks.GetResult(), (LeaderboardRanks{0, 0}));
    // Two queries fail but one line is logged, with the message of the first. The caller gets
    // zeros, not an exception.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"[CloudLeaderboardService] Error calculating player ranks: count refused"}));
    // Leaves time for an answer nobody waited for to show up as an engine exception.
    board.Frames(5);
    EXPECT_EQ(engineLog.Count(platform::LogType::Exception), 0u) << "no answer is left unobserved";
    EXPECT_EQ(engineLog.Count(platform::LogType::Error), 1u) << "the service's own line alone";
    // Nothing failed is cached: the next ask answers.
    EXPECT_EQ(board.Await(board.service->GetPlayerRanks("u2", {})), (LeaderboardRanks{2, 2}));
}

TEST(CloudLeaderboardService, NeighboursAreRankedFromTheGivenRankWithinTheScoreWindow) {
    Board board;
    // Around 500 points, 1400 is 900 away and included, while 1600 is 1100 away and left out.
    board.Record("far", 1600, 1, "US");
    board.Record("above", 1400, 1, "US");
    board.Record("me", 500, 1, "US");
    board.Record("below", 0, 1, "US");
    const auto around = board.Await(board.service->GetGlobalPlayersAroundPlayer("me", 42, 1, {}));
    EXPECT_EQ(Ids(around), (std::vector<std::string>{"above", "me", "below"}));
    // The rank passed in is taken as it stands and counted outwards from, 41 above and 43 below,
    // although only four records exist.
    EXPECT_EQ(Ranks(around), (std::vector<int32_t>{41, 42, 43}));
    const auto top = board.Await(board.service->GetGlobalPlayersAroundPlayer("far", 1, 2, {}));
    // Two neighbours are allowed, but "me" is 1100 points below and outside the window, so only
    // one is found.
    EXPECT_EQ(Ids(top), (std::vector<std::string>{"far", "above"}));
    EXPECT_TRUE(board.Await(board.service->GetGlobalPlayersAroundPlayer("nobody", 1, 2, {})).empty());
}

TEST(CloudLeaderboardService, AWriteReplacesTheRecordWithTheServerTime) {
    Board board;
    // The write has to sign in by itself; the check for a current user further down confirms that
    // it did.
    board.embedded->SignOut();
    EXPECT_TRUE(board.Await(board.service->UpdatePlayerScore("p1", "Ann", 2000, 3, 4, "US", {})));
    // Compared without member order: the store keeps its own.
    const auto stored = nlohmann::json::parse(board.embedded->store().Get("leaderboard/players/p1").dump());
    EXPECT_EQ(stored, (nlohmann::json{{"username", "Ann"}, {"totalScore", 2000}, {"avatarId", 3}, {"frameId", 4}, {"country", "US"},
                                      {"lastUpdated", board.nowMs}}));
    EXPECT_TRUE(board.embedded->CurrentUser().has_value());
    // An empty id is refused with false, while a write the database rejects ends as an exception
    // on the task.
    EXPECT_FALSE(board.Await(board.service->UpdatePlayerScore("", "Ann", 1, 0, 0, "US", {})));

    board.embedded->FailNext(platform::EmbeddedCloudDatabase::Operation::Set, "refused");
    auto failing = board.service->UpdatePlayerScore("p1", "Ann", 1, 0, 0, "US", {});
    // Driven without Await, whose GetResult would throw the very failure this test wants to look
    // at.
    ASSERT_TRUE(board.runtime.RunUntil([&] { return failing.IsCompleted(); }, 600));
    EXPECT_NE(failing.Exception(), nullptr);
}

TEST(CloudLeaderboardService, WithoutADatabaseEveryReadIsEmptyAtOnce) {
    GameLoggerCapture log;
    Board board(false);
    EXPECT_FALSE(board.service->isAvailable());
    auto write = board.service->UpdatePlayerScore("p1", "Ann", 1, 0, 0, "US", {});
    auto top = board.service->GetGlobalTopPlayers(10, {});
    auto local = board.service->GetLocalTopPlayers("US", 10, {});
    auto ranks = board.service->GetPlayerRanks("p1", {});
    auto profile = board.service->GetPlayerProfile("p1", {});
    auto around = board.service->GetGlobalPlayersAroundPlayer("p1", 1, 1, {});
    // No frame is stepped after the calls, so each task must be complete on return. The assert
    // also guards the GetResult calls below.
    ASSERT_TRUE(write.IsCompleted() && top.IsCompleted() && local.IsCompleted() && ranks.IsCompleted() && profile.IsCompleted() &&
                around.IsCompleted());
    EXPECT_FALSE(write.GetResult());
    EXPECT_TRUE(top.GetResult().empty());
    EXPECT_TRUE(local.GetResult().empty());
    EXPECT_EQ(ranks.GetResult(), (LeaderboardRanks{0, 0}));
    EXPECT_EQ(profile.GetResult(), LeaderboardPlayerProfile{});
    EXPECT_TRUE(around.GetResult().empty());
    EXPECT_TRUE(log.Contains("the leaderboard is disabled"));
}

// Every start signs in anew, against the server and its owner rule: the account the device keeps
// makes each start the same user, so each start's score replaces the last one, and another
// device still cannot write the record.
TEST(CloudLeaderboardService, EachStartOfADeviceUpdatesItsOwnRecordOnTheServer) {
    platform::Runtime runtime;
    GameLoggerCapture log;
    platform::LogCapture engineLog;
    // Declared before the server, so it is destroyed after it and the database file outlasts its
    // user.
    TempFolder folder;
    platform::CloudDatabaseServer server((folder.Path() / "server.sqlite").string());
    // Plays one start of the app: database client and service are new each time, and only the
    // account file carries over. Calls with the same path therefore act as one device.
    const auto start = [&](const std::filesystem::path& accountFile, const std::string& name, int32_t score) {
        auto database = std::make_shared<platform::HttpCloudDatabase>(server.address(), 10, platform::HttpCloudDatabase::defaultMaxAnswerBytes,
                                                                      accountFile);
        CloudLeaderboardService service(database, [] { return int64_t{0}; });
        auto write = service.UpdatePlayerScore("player-1", name, score, 1, 2, "DE", {});
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return write.IsCompleted(); }));
        // The process ends here: what it handed the writer is on the device for the next start.
        platform::FileWriter::Shared().Flush();
        return write;
    };
    const auto device = folder.Path() / "device" / "cloud" / "database-account.json";
    for (const int32_t score : {100, 2500, 9000}) {
        SCOPED_TRACE(score);
        auto write = start(device, "Ana", score);
        // Checked before GetResult, which would throw if the write had failed.
        ASSERT_EQ(write.Exception(), nullptr);
        EXPECT_TRUE(write.GetResult());
        EXPECT_EQ(server.store().Get("leaderboard/players/player-1")["totalScore"], score);
    }
    // Another account file means another user. The write is refused even though its score is
    // higher, and the record keeps both its name and its last score.
    auto forged = start(folder.Path() / "other" / "database-account.json", "Mallory", 99999);
    EXPECT_THROW(forged.GetResult(), platform::CloudDatabaseException);
    EXPECT_EQ(server.store().Get("leaderboard/players/player-1")["username"], "Ana");
    EXPECT_EQ(server.store().Get("leaderboard/players/player-1")["totalScore"], 9000);
    EXPECT_FALSE(engineLog.Contains("kept account")) << "a first start has no account to read, and that is no failure";
}

}  // namespace quorvex::tests::CloudLeaderboardServiceTest
