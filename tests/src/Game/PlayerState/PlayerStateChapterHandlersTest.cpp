/*
 * Tests the chapter handlers on top of a real player state system with nine chapters, indexed 0 to
 * 8. Each test changes the state through requests or direct handler calls, then compares the
 * stored state, the answers and the messages caught on two brokers. Tables of cases run against
 * one fixture, so in several of them a row starts from what the previous row left behind. The
 * system's revision number serves to tell whether a call marked the state as changed.
 */
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;
namespace quorvex::tests::PlayerStateChapterHandlersTest {

using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

struct PlayerStateChapterHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::shared_ptr<platform::Broker<QuestTrackingMessage>> quests = std::make_shared<platform::Broker<QuestTrackingMessage>>();
    std::shared_ptr<platform::Broker<ChapterScoreUpdatedMessage>> scores =
        std::make_shared<platform::Broker<ChapterScoreUpdatedMessage>>();
    std::vector<QuestTrackingMessage> questEvents;
    std::vector<ChapterScoreUpdatedMessage> scoreEvents;
    platform::Subscription questLog = quests->Subscribe([this](const QuestTrackingMessage& m) { questEvents.push_back(m); });
    platform::Subscription scoreLog =
        scores->Subscribe([this](const ChapterScoreUpdatedMessage& m) { scoreEvents.push_back(m); });
    // Must come before `handlers`, which is built from a reference to it and from the two brokers
    // above.
    std::unique_ptr<PlayerStateSystem> system = Make(9);
    PlayerStateChapterHandlers handlers{*system, quests, scores};

    // Overwrites the whole state with an edited copy. The logs are cleared last, so messages
    // caused by the setup itself do not count in the checks that follow.
    void Edit(const std::function<void(PlayerState&)>& edit) {
        auto state = system->State();
        edit(state);
        system->Invoke(PlayerStateOverwriteRequest{state});
        questEvents.clear();
        scoreEvents.clear();
    }
};

}  // namespace

// Winning a replayed chapter (selected 3, live 5) moves just the selection to 4. Winning the live
// one (5, 5) moves both to 6 and sends ChapterCleared. At the last index, 8, both stay put and the
// completed flag is set without a message.
TEST_F(PlayerStateChapterHandlersTest, MovingOnAfterAWin) {
    struct Case {
        int32_t selected, live;
        int32_t selectedAfter, liveAfter;
        bool lastCompleted;
        size_t chapterClearedEvents;
    };
    const Case cases[] = {
        {3, 5, 4, 5, false, 0},
        {5, 5, 6, 6, false, 1},
        {8, 8, 8, 8, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "selected " << c.selected << " live " << c.live);
        Edit([&](PlayerState& s) {
            s.currentSelectedChapter = c.selected;
            s.currentLiveChapter = c.live;
            // Starts above zero so that the reset to 0 can be seen; it happens in all three cases,
            // even where the chapter does not move.
            s.currentChapterAttempts = 4;
            // The rows share one system, so the flag is put back before each move.
            s.isLastChapterCompleted = false;
        });
        handlers.TryMoveToNextChapter(99);
        const auto state = system->State();
        EXPECT_EQ(state.currentSelectedChapter, c.selectedAfter);
        EXPECT_EQ(state.currentLiveChapter, c.liveAfter);
        EXPECT_EQ(state.currentChapterAttempts, 0);
        EXPECT_EQ(state.isLastChapterCompleted, c.lastCompleted);
        EXPECT_EQ(questEvents.size(), c.chapterClearedEvents);
        if (!questEvents.empty()) {
            EXPECT_EQ(questEvents[0].eventType, QuestEvent::ChapterCleared);
        }
    }
}

TEST_F(PlayerStateChapterHandlersTest, AttemptsLevelAndMapAnswers) {
    Edit([](PlayerState& s) {
        s.currentSelectedChapter = 4;
        s.currentLiveChapter = 7;
        s.playerLevel = 1;
    });
    // Raises the lifetime count from its default while `totalChaptersAttempts` stays at 0.
    handlers.TryIncrementChapterAttempts();
    EXPECT_EQ(system->State().lifetimeNetTries, 1);
    EXPECT_EQ(system->State().totalChaptersAttempts, 0);
    const auto selected = handlers.Invoke(PlayerStateGetCurrentSelectedMapAndChapterRequest{});
    // The index counts from zero in groups of three, and both parts of the id count from one: 4 /
    // 3 = 1 and 4 % 3 = 1 give "2-2". The live chapter 7 gives 2 and 1, hence "3-2".
    EXPECT_EQ(selected.chapterId, "2-2");
    EXPECT_EQ(handlers.Invoke(PlayerStateGetCurrentLiveMapAndChapterRequest{}).chapterId, "3-2");
    // The second argument is the same in both calls, yet the reported amounts differ: leaving
    // level 1 for 3 reports 3, going on from 3 to 5 reports 2. The starting level of 1 set above
    // is therefore part of the test.
    handlers.UpdatePlayerLevel(3, 2);
    handlers.UpdatePlayerLevel(5, 2);
    ASSERT_EQ(questEvents.size(), 2u);
    EXPECT_EQ(questEvents[0].eventType, QuestEvent::LevelUp);
    EXPECT_EQ(questEvents[0].amount, 3);
    EXPECT_EQ(questEvents[1].amount, 2);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetPlayerLevelRequest{}).playerLevel, 5);

    // Index 12 lies beyond the last chapter but is accepted, and the live chapter request returns
    // it unchanged. The chapter index request answers 8, and after it the stored value is 8 too,
    // so the order of these reads matters.
    handlers.Invoke(PlayerStateSetChapterRequest{12});
    EXPECT_EQ(handlers.Invoke(PlayerStateGetCurrentLiveChapterRequest{}).currentLiveChapter, 12);
    EXPECT_EQ(handlers.Invoke(GetCurrentChapterIndexRequest{}).currentChapterIndex, 8);
    EXPECT_EQ(system->State().currentLiveChapter, 8);
}

// Scores build up from row to row. At index 5, 40 beats 0 and is new, while the later 30 is not,
// though it is still published. Indices -1, 9 and 1'000'000 are refused without a message or any
// growth of the list; index 8 then extends it from 6 to 9 entries.
TEST_F(PlayerStateChapterHandlersTest, HighScoresStayWithinThePlayableChapters) {
    struct Case {
        int32_t index, score;
        bool isNew;
        size_t arraySize;
        bool published, marks;
    };
    const Case cases[] = {
        {5, 0, false, 6, true, false}, {5, 40, true, 6, true, true}, {5, 30, false, 6, true, false},
        {-1, 10, false, 6, false, false}, {9, 10, false, 6, false, false}, {1'000'000, 10, false, 6, false, false},
        {8, 10, true, 9, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " score " << c.score);
        scoreEvents.clear();
        // Taken before the request, so the comparison below shows whether this row marked the
        // state. Only a new high score does; publishing a message alone does not.
        const auto revision = system->InternalRevision();
        EXPECT_EQ(handlers.Invoke(PlayerStateSetChapterScoreRequest{c.index, c.score}).wasNewHighScore, c.isNew);
        EXPECT_EQ(system->State().chapterHighscores.size(), c.arraySize);
        EXPECT_EQ(scoreEvents.size(), c.published ? 1u : 0u);
        EXPECT_EQ(system->InternalRevision() != revision, c.marks);
    }
    // The lower score of 30 did not replace the 40.
    EXPECT_EQ(handlers.Invoke(PlayerStateGetChapterScoreRequest{5}).highScore, 40);
    // An index past the end of the list reads as 0 instead of failing.
    EXPECT_EQ(handlers.Invoke(PlayerStateGetChapterScoreRequest{20}).highScore, 0);
}

// Pairs each setter with a check through a getter. The rows share one player state and some rely
// on earlier ones: removing the absent secret 9 expects the 7 added just before. Selecting chapter
// 30 shows that this setter does not limit the index: 30 / 3 = 10 with remainder 0 gives "11-1".
TEST_F(PlayerStateChapterHandlersTest, SimpleFieldRequests) {
    struct Case {
        const char* name;
        std::function<void(PlayerStateChapterHandlers&)> set;
        std::function<bool(PlayerStateChapterHandlers&)> check;
    };
    const Case cases[] = {
        {"best time", [](auto& h) { h.Invoke(PlayerStateSetBestTimeRequest{95}); },
         [](auto& h) { return h.Invoke(PlayerStateGetBestTimeRequest{}).bestTimeInSeconds == 95; }},
        {"reward flags", [](auto& h) { h.Invoke(PlayerStateSetChapterRewardStateRequest{true, false, true, true}); },
         [](auto& h) {
             const auto r = h.Invoke(PlayerStateGetChapterRewardStateRequest{});
             // The request's fourth flag was true, but the answer says that not all rewards are
             // claimed while the second one is open.
             return r.wasFirstRewardClaimed && !r.wasSecondRewardClaimed && r.wasThirdRewardClaimed && !r.wasAllRewardsClaimed;
         }},
        {"player level", [](auto& h) { h.Invoke(PlayerStateSetPlayerLevelRequest{7}); },
         [](auto& h) { return h.Invoke(PlayerStateGetCurrentLevelRequest{}).currentPlayerLevel == 7; }},
        {"evolve skill", [](auto& h) { h.Invoke(PlayerStateSetCurrentEvolveUnlockedSkillRequest{3}); },
         [](auto& h) { return h.Invoke(PlayerStateGetCurrentEvolveUnlockedSkillRequest{}).currentEvolveUnlockedSkill == 3; }},
        {"big evolve skill", [](auto& h) { h.Invoke(PlayerStateSetCurrentEvolveUnlockedBigSkillRequest{2}); },
         [](auto& h) {
             return h.Invoke(PlayerStateGetCurrentEvolveUnlockedBigSkillRequest{}).newEvolveUnlockedBigSkill == 2;
         }},
        {"revive times", [](auto& h) { h.Invoke(PlayerStateUpdateReviveTimesRequest{4}); },
         [](auto& h) { return h.Invoke(PlayerStateGetReviveTimesRequest{}).reviveTimes == 4; }},
        {"reward claimed by index",
         [](auto& h) {
             // Clears the first and third flags left over from the reward flags row; without this
             // the checks for 1 and 3 would fail.
             h.ResetChapterRewards();
             h.SetChapterRewardAsClaimed(2);
             // There are three reward flags, so index 4 matches none: the call is harmless and
             // asking for 4 gives false.
             h.SetChapterRewardAsClaimed(4);
         },
         [](auto& h) {
             return !h.WasChapterRewardClaimed(1) && h.WasChapterRewardClaimed(2) && !h.WasChapterRewardClaimed(3) &&
                    !h.WasChapterRewardClaimed(4);
         }},
        {"level progress", [](auto& h) { h.UpdatePlayerLevelProgress(40); },
         [](auto& h) { return h.GetPlayerLevelProgress() == 40; }},
        {"reported chapter counter", [](auto& h) { h.SetLastReportedChapterCounter(6); },
         [](auto& h) { return h.GetLastReportedChapterCounter() == 6; }},
        {"last chapter flag", [](auto& h) { h.SetIsLastChapterCompleted(true); },
         [](auto& h) { return h.GetIsLastChapterCompleted(); }},
        {"selected chapter without range check", [](auto& h) { h.SetCurrentSelectedChapter(30); },
         [](auto& h) { return h.Invoke(PlayerStateGetCurrentSelectedMapAndChapterRequest{}).chapterId == "11-1"; }},
        {"secret added once",
         [](auto& h) {
             // Adding the same secret twice must leave a single 7 in the list.
             h.Invoke(PlayerStateSetSecretsRequest{7, true});
             h.Invoke(PlayerStateSetSecretsRequest{7, true});
         },
         [](auto& h) { return h.Invoke(PlayerStateGetSecretsRequest{}).secrets == std::vector<int32_t>{7}; }},
        {"absent secret removed", [](auto& h) { h.Invoke(PlayerStateSetSecretsRequest{9, false}); },
         [](auto& h) { return h.Invoke(PlayerStateGetSecretsRequest{}).secrets == std::vector<int32_t>{7}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto revision = system->InternalRevision();
        c.set(handlers);
        // The revision has to rise even when the stored value ends up the same, as when an absent
        // secret is removed. It is compared before the check runs, so a getter cannot be what
        // raised it.
        EXPECT_GT(system->InternalRevision(), revision);
        EXPECT_TRUE(c.check(handlers));
    }
}

}  // namespace quorvex::tests::PlayerStateChapterHandlersTest
