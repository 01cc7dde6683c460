/*
 * Runs the update service against an embedded database and checks what lands in the player's
 * leaderboard entry. A test builds a world from a player profile, publishes a score message
 * through the broker, lets the harness run for a while and then reads the database's call log and
 * stored entry. The message acts as a trigger, while the written values come from the stored
 * profile and the country lookup. The last test calls the service directly instead, where the
 * caller supplies the country and receives the failure.
 */
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/messaging/Broker.h"
#include "platform/tasks/UnobservedExceptions.h"

#include "Game/Leaderboard/CloudLeaderboardService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeDataSource.h"

using namespace quorvex;

namespace quorvex::tests::LeaderboardScoreUpdateServiceTest {

struct PushWorld : test_support::PlayerStateHarness {
    // The database clock is fixed at 777 and the leaderboard's own clock at 0, so a lastUpdated of
    // 777 shows that the stamp comes from the database side.
    std::shared_ptr<platform::EmbeddedCloudDatabase> database = std::make_shared<platform::EmbeddedCloudDatabase>([] {
        platform::EmbeddedCloudDatabase::Options options;
        options.serverTimeMs = [] { return int64_t{777}; };
        return options;
    }());
    std::shared_ptr<CloudLeaderboardService> board = std::make_shared<CloudLeaderboardService>(database, [] { return int64_t{0}; });
    std::shared_ptr<platform::Broker<ChapterScoreUpdatedMessage>> scores = std::make_shared<platform::Broker<ChapterScoreUpdatedMessage>>();
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> boardSwitch =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<PlayerStateSystem> player;
    std::shared_ptr<LeaderboardScoreUpdateService> push;
    // Filled by the listener with task errors that nobody handled; the failure test needs it to
    // stay empty.
    std::vector<std::exception_ptr> unobserved;

    explicit PushWorld(PlayerState profile, BackendEnvironment environment = BackendEnvironment::Prod, bool enabled = true) {
        // The listener captures this, so the destructor has to reset it before the world goes
        // away; otherwise a later error would be written into a dead vector.
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) { unobserved.push_back(error); });
        profile.userId = "player-9";
        // The profile is stored, under the id that Stored() later reads, before Make() builds the
        // player state from it.
        StoreProfile(profile);
        player = std::shared_ptr<PlayerStateSystem>(Make());
        boardSwitch->record.isLeaderboardEnabled = enabled;
        LeaderboardScoreUpdateService::Dependencies d;
        d.leaderboard = board;
        d.playerState = player;
        d.chapterScores = scores;
        d.leaderboardData = boardSwitch;
        d.environment = environment;
        // Offline: the detection answers its fallback.
        d.detectCountry = [](platform::CancellationToken) {
            // The country code is empty and the success flag is false, yet the entry is still
            // expected to carry "US".
            return platform::Task<CountryDetectionResult>::FromResult({false, "", "United States", "No internet connection"});
        };
        push = std::make_shared<LeaderboardScoreUpdateService>(std::move(d));
        RunFor(1);
    }
    ~PushWorld() { platform::UnobservedExceptions::Reset(); }

    // The 100 in the message never reaches the stored total: high scores of 10 and 20 give 30
    // whatever was published. The run afterwards gives the background write time to finish before
    // a test looks at the database.
    void Record(bool newHigh = true) {
        scores->Publish(ChapterScoreUpdatedMessage{0, 100, newHigh});
        RunFor(1);
    }
    int Writes() const {
        int count = 0;
        for (const auto& call : database->calls()) count += call.operation == platform::EmbeddedCloudDatabase::Operation::Set ? 1 : 0;
        return count;
    }
    // Goes through text because the expected values are built as nlohmann objects; dumping and
    // parsing makes the two comparable.
    nlohmann::json Stored() { return nlohmann::json::parse(database->store().Get("leaderboard/players/player-9").dump()); }
};

// Picture 4 and frame 2 differ on purpose of the comparison, so swapping avatarId and frameId in
// the entry would be noticed.
PlayerState Profile(std::vector<int32_t> highScores, std::string name = "") {
    PlayerState state;
    state.chapterHighscores = std::move(highScores);
    state.playerName = std::move(name);
    state.profilePictureId = 4;
    state.profileFrameId = 2;
    return state;
}

TEST(LeaderboardScoreUpdateService, ARecordedScoreWritesTheTotalOfTheHighScores) {
    struct Case {
        const char* name;
        std::vector<int32_t> highScores;
        const char* playerName;
        int32_t total;
        const char* written;
    };
    // 1200 + 0 + 800 gives 2000. 2147483000 + 2000 would be 2147485000, beyond a 32-bit integer,
    // so 2147483647 is written instead of a wrapped negative number. An empty name is replaced by
    // "Player".
    const Case cases[] = {
        {"three chapters, no name", {1200, 0, 800}, "", 2000, "Player"},
        {"no chapters", {}, "Ann", 0, "Ann"},
        {"a total past 32 bits is held at the largest", {2147483000, 2000}, "Ann", 2147483647, "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushWorld world(Profile(c.highScores, c.playerName));
        world.Record();
        ASSERT_EQ(world.Writes(), 1);
        EXPECT_EQ(world.Stored(), (nlohmann::json{{"username", c.written}, {"totalScore", c.total}, {"avatarId", 4}, {"frameId", 2},
                                                  {"country", "US"}, {"lastUpdated", 777}}));
    }
}

TEST(LeaderboardScoreUpdateService, OnlyTheProductionBackEndWithTheBoardEnabledWrites) {
    struct Case {
        const char* name;
        BackendEnvironment environment;
        bool enabled;
        int writes;
    };
    // Each of the first three cases breaks one condition while the other holds, and the last meets
    // both, so a zero can't come from a setup that never writes.
    const Case cases[] = {
        {"staging", BackendEnvironment::Staging, true, 0},
        {"dev", BackendEnvironment::Dev, true, 0},
        {"the board disabled", BackendEnvironment::Prod, false, 0},
        {"production", BackendEnvironment::Prod, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushWorld world(Profile({10}), c.environment, c.enabled);
        world.Record();
        EXPECT_EQ(world.Writes(), c.writes);
    }
}

TEST(LeaderboardScoreUpdateService, EveryRecordedScorePushesUntilDisposed) {
    PushWorld world(Profile({10, 20}));
    // Even a score that is not flagged as a new high causes a write.
    world.Record(false);
    EXPECT_EQ(world.Writes(), 1);
    EXPECT_EQ(world.Stored()["totalScore"], 30);
    world.push->Dispose();
    world.Record();
    // The count stays at the one write made before Dispose, although another score was published.
    EXPECT_EQ(world.Writes(), 1);
}

TEST(LeaderboardScoreUpdateService, AFailedBackgroundWriteIsLoggedAndDoesNotEndTheRun) {
    GameLoggerCapture log;
    PushWorld world(Profile({10}));
    // Only the next Set is refused, so the second recorded score can succeed and prove that the
    // service still listens.
    world.database->FailNext(platform::EmbeddedCloudDatabase::Operation::Set, "write refused");
    world.Record();
    // An empty list together with the logged text means the service caught the error itself rather
    // than leaving it in an abandoned task.
    EXPECT_TRUE(world.unobserved.empty());
    EXPECT_TRUE(log.Contains("write refused"));
    world.Record();
    EXPECT_EQ(world.Stored()["totalScore"], 10);
}

TEST(LeaderboardScoreUpdateService, TheLeaderboardsOwnPushUsesTheGivenCountryAndLetsAFailureThrough) {
    PushWorld world(Profile({5}, "Bo"));
    // "DE" has to win over the detected country, which would have given "US".
    auto given = world.push->UpdatePlayerDataInLeaderboard("DE", {});
    world.RunFor(1);
    ASSERT_TRUE(given.IsCompleted());
    EXPECT_EQ(world.Stored()["country"], "DE");
    world.database->FailNext(platform::EmbeddedCloudDatabase::Operation::Set, "write refused");
    auto failing = world.push->UpdatePlayerDataInLeaderboard("DE", {});
    world.RunFor(1);
    ASSERT_TRUE(failing.IsCompleted());
    // Unlike the broker path, which logs the error, the returned task keeps it for the caller to
    // handle.
    EXPECT_NE(failing.Exception(), nullptr);
}

}  // namespace quorvex::tests::LeaderboardScoreUpdateServiceTest
