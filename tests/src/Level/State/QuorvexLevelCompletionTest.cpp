/*
 * Plays level endings through the real completion flow and checks what is granted, scored, stored,
 * reported and shown. Some tests follow a single ending in detail; others hold tables of Ending
 * rows that ExpectEnding runs one after another on the same fixture. For each row StartAfresh
 * clears the recorders and renews the gameplay, setUp prepares player, level and outcome, and then
 * the flow and BuildHubReturn run before the checks. Player state that the Player helper does not
 * write carries over between rows. The expected scores rest on the one standard level that
 * PlayLevel builds.
 */
#include "Level/State/QuorvexLevelCompletion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "QuorvexLevelCompletionFixture.h"

using namespace quorvex;
using namespace quorvex::completionfixtures;
namespace quorvex::tests::QuorvexLevelCompletionTest {

using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

struct QuorvexLevelCompletionTest : CompletionFixture {
    // The level of the first live win: 10/2/1 kills, 120 coins, six power-ups of which one is
    // evolved, reached at the wave given.
    void PlayLevel(int32_t chapter, int32_t wave, bool isTrial = false, uint8_t trialDifficulty = 0) {
        // Has to come first, because it points level at a new state. Otherwise the values below
        // would go into the previous level, or through a null pointer in the first one.
        StartLevel(chapter, wave, isTrial);
        auto& data = *level->levelRelatedData;
        data.basicEnemyKillCount = 10;
        data.eliteEnemyKillCount = 2;
        data.bossEnemyKillCount = 1;
        // Kept equal to the sum of the three counts above, 10 + 2 + 1; nothing here derives it.
        data.currentEnemyKillCount = 13;
        data.currentCoinCount = 120;
        data.currentTrialDifficulty = trialDifficulty;
        for (PowerupId id : {PowerupId::MiniDrone, PowerupId::SpikeTrap, PowerupId::PoisonGas, PowerupId::Bomb,
                             PowerupId::Rockets, PowerupId::SlowDown}) {
            PowerupLevelStateData entry;
            // The list starts empty for a new level, so the six entries score 6 x 10 = 60 points.
            // The one that is also in the evolved set adds the bonus of 150.
            entry.powerupID = id;
            level->powerupRelatedData->powerupLevelStateDataList.push_back(entry);
        }
        powerups->evolved = {PowerupId::MiniDrone};
    }
    // Live and selected chapter, the stored best value and the previous high score of a chapter.
    void Player(int32_t live, int32_t selected, int32_t best, int32_t scoreChapter = 0, int32_t previousHigh = 0,
                bool thirdMatchDone = false) {
        // Wipes the high scores of all chapters before it sets one of them. Claims, trial marks
        // and the last reported chapter counter are not touched and keep what an earlier ending
        // left. Player level 3 has a next level in the table; a test that needs another level must
        // edit it after this call.
        EditPlayer([&](PlayerState& s) {
            s.currentLiveChapter = live;
            s.currentSelectedChapter = selected;
            s.currentChapterBestTimeInSeconds = best;
            s.reviveTimesAllowed = 1;
            s.playerLevel = 3;
            s.isThirdMatchTutorialCompleted = thirdMatchDone;
            s.chapterHighscores.assign(static_cast<size_t>(ChapterCount), 0);
            // scoreChapter indexes the vector unchecked, so it must lie between 0 and ChapterCount
            // - 1.
            s.chapterHighscores[static_cast<size_t>(scoreChapter)] = previousHigh;
        });
    }
    std::string Claims() {
        // Writes a claimed reward as its number and an open one as a dash, so "12-" has the third
        // still open. The claims belong to the live chapter and read "---" again once a win moves
        // it on.
        const auto state = chapterRequests->Invoke(PlayerStateGetChapterRewardStateRequest{});
        return std::string(state.wasFirstRewardClaimed ? "1" : "-") + (state.wasSecondRewardClaimed ? "2" : "-") +
               (state.wasThirdRewardClaimed ? "3" : "-");
    }
    int32_t Best() { return chapterRequests->Invoke(PlayerStateGetBestTimeRequest{}).bestTimeInSeconds; }
    // The outcome is given twice, here in the fakes and as the LevelResult passed to Finish. A
    // test has to keep the two in agreement.
    void Win() { enemies->gameWon = true; }
    void Lose() { player->dead = true; }

    // One ending: the flow, then what the level state does after it: a trial gives the selection
    // back, and the hub is handed its context.
    struct Ending {
        // Rows are filled by position, so a field added here needs its value at the same place in
        // each row. setUp runs inside ExpectEnding and not when the table is built; a level
        // started any earlier would be lost when the gameplay is renewed.
        const char* ending;
        std::function<void(QuorvexLevelCompletionTest&)> setUp;
        LevelResult result;
        bool isTrial;
        int32_t currentChapter, liveAtStart;
        // Expected: the stored level cleared, best value, claims, score and high score.
        bool levelCleared;
        int32_t best;
        const char* claims;
        int32_t totalScore;
        bool newHighScore;
        // The overlays with the score and chapter label of the win or defeat screen ("-" without one).
        std::vector<std::string> overlays;
        int32_t shownScore;
        const char* label;
        std::vector<std::string> events;
        // The transactions of the one grant.
        const char* granted;
        bool hasExp;
        // Trials of the current chapter marked: Easy, Medium, Hard.
        const char* trials;
        // The hub context ("win", "trial", "unlock" for shouldUnlockTrialsNow) and the selection after.
        const char* hub;
        int32_t selectedAfter;
    };
    // Each ending on a fresh level and fresh records.
    void StartAfresh() {
        *analytics = RecordingAnalytics();
        *overlays = RecordingOverlays();
        // Replacing the overlays object above also emptied its two functions. Without isPaused the
        // first overlay would throw, and without selectedChapter the check of the selection at
        // each trial window would have nothing to look at.
        overlays->isPaused = [this] { return gameplay->IsPaused(); };
        overlays->selectedChapter = [this] { return playerState->State().currentSelectedChapter; };
        transactions->requests.clear();
        adKit->events.clear();
        RenewGameplay();
        // Cleared here so that the outcome of the previous row does not leak into the next. setUp
        // then raises one of the two, or neither for an abandoned level.
        enemies->gameWon = false;
        player->dead = false;
    }
    // The score and chapter label of the win or defeat screen: -1 and "-" without one.
    std::pair<int32_t, std::string> ShownScoreAndLabel() {
        int32_t shownScore = -1;
        std::string label = "-";
        // The screens add the trial's difficulty to the chapter for their label.
        auto labelOf = [&](int32_t chapter, bool isTrial, uint8_t difficulty) {
            // A silver trial (difficulty 1) on chapter 3 gives index 4, which reads "2-2": map 4 /
            // 3 + 1 and chapter 4 % 3 + 1. Outside trials the difficulty is ignored.
            return chapterConfig->GetChapterIdFromZeroBasedIndex(chapter + (isTrial ? difficulty : 0));
        };
        if (overlays->win) {
            shownScore = overlays->win->score;
            label = labelOf(overlays->win->currentSelectedChapter, overlays->win->isTrial, overlays->win->trialDifficulty);
        }
        if (overlays->defeat) {
            shownScore = overlays->defeat->score;
            label = labelOf(overlays->defeat->currentSelectedChapter, overlays->defeat->isTrial,
                            overlays->defeat->trialDifficulty);
        }
        return {shownScore, label};
    }
    std::string TrialsMarked(int32_t chapter) {
        return std::string(playerState->IsTrialCompleted(chapter, TrialDifficulty::Easy) ? "E" : "-") +
               (playerState->IsTrialCompleted(chapter, TrialDifficulty::Medium) ? "M" : "-") +
               (playerState->IsTrialCompleted(chapter, TrialDifficulty::Hard) ? "H" : "-");
    }
    static std::string HubText(const QuorvexHubReturn& hub) {
        std::string hubText;
        // The order of the pairs fixes the order of the words, so a win that unlocks the trials
        // reads "win unlock". With no flag set, as after a normal loss, the text is empty.
        for (auto [flag, word] : {std::pair{hub.fromQuorvexWithWin, "win"}, std::pair{hub.fromTrial, "trial"},
                                  std::pair{hub.shouldUnlockTrialsNow, "unlock"}}) {
            if (flag) hubText += (hubText.empty() ? "" : " ") + std::string(word);
        }
        return hubText;
    }
    void ExpectEnding(const Ending& c) {
        SCOPED_TRACE(c.ending);
        StartAfresh();
        c.setUp(*this);
        // Made after StartAfresh and setUp, since it takes the gameplay system that is current at
        // this moment.
        auto completion = MakeCompletion(c.currentChapter, c.liveAtStart);

        const PostGameData post = Finish(*completion, c.result, c.isTrial);
        // Works on the result of the finished flow, so it has to come second. Further down, the
        // hub data is compared with that same result.
        const QuorvexHubReturn hub = completion->BuildHubReturn(c.isTrial, post);

        EXPECT_EQ(storage->stored.empty(), c.levelCleared);
        EXPECT_EQ(Best(), c.best);
        EXPECT_EQ(Claims(), c.claims);
        EXPECT_EQ(post.postGameResourcesData.totalScore, c.totalScore);
        EXPECT_EQ(post.postGameResourcesData.wasNewHighScore, c.newHighScore);
        // Holds because the rows that expect a new high score start from a previous score of 0,
        // which makes the improvement equal to the total. A row with another previous score would
        // need its own expected value.
        EXPECT_EQ(post.postGameResourcesData.scoreImprovement, c.newHighScore ? c.totalScore : 0);
        EXPECT_EQ(overlays->shown, c.overlays);
        const auto [shownScore, label] = ShownScoreAndLabel();
        EXPECT_EQ(shownScore, c.shownScore);
        EXPECT_EQ(label, c.label);
        // An overlay has to come up over a paused level, and the pause has to be lifted by the
        // end. With no overlay the loop checks nothing and the line after it still applies.
        for (bool pausedNow : overlays->pausedWhenShown) EXPECT_TRUE(pausedNow);
        EXPECT_FALSE(gameplay->IsPaused());
        EXPECT_EQ(analytics->lines, c.events);
        EXPECT_EQ(Granted(transactions->requests), c.granted);
        EXPECT_EQ(post.isChapterCompleted, hub.fromQuorvexWithWin);
        EXPECT_EQ(post.postGameResourcesData.hasExp, c.hasExp);
        EXPECT_EQ(TrialsMarked(c.currentChapter), c.trials);
        EXPECT_EQ(HubText(hub), c.hub);
        EXPECT_TRUE(hub.isFromQuorvex);
        EXPECT_EQ(hub.postGameResourcesData.totalScore, post.postGameResourcesData.totalScore);
        EXPECT_EQ(hub.postGameResourcesData.completeHandles.size(), post.postGameResourcesData.completeHandles.size());
        EXPECT_EQ(playerState->State().currentSelectedChapter, c.selectedAfter);
        // The hub's place is back before a window shows: a kill there resumes at it.
        if (c.isTrial) {
            for (int32_t selected : overlays->selectedWhenShown) EXPECT_EQ(selected, c.selectedAfter);
        }
    }
    void ExpectEndings(const std::vector<Ending>& endings) {
        for (const Ending& ending : endings) ExpectEnding(ending);
    }
};

TEST_F(QuorvexLevelCompletionTest, FirstLiveWinGrantsEverythingInOneDispenseAndMovesOn) {
    // Chapter 4 is both live and selected, with 1500 points to beat. The new score of 1700 makes
    // an improvement of 200, which differs from the total and so shows that the old score is
    // subtracted.
    Player(4, 4, 7, 4, 1500);
    PlayLevel(4, 20);
    // Long enough for gear duplicates, which always pay two commons here.
    levelRewardConfig->commonDups = {1.0f, 2, 2};
    timer->SetTimerToSelectedValue(905);
    enemies->gameWon = true;
    auto completion = MakeCompletion(4, 4);

    const PostGameData post = Finish(*completion, LevelResult::CompleteWin);

    const auto& resources = post.postGameResourcesData;
    EXPECT_TRUE(post.isChapterCompleted);
    EXPECT_EQ(resources.totalScore, 1700);
    EXPECT_TRUE(resources.wasNewHighScore);
    EXPECT_EQ(resources.previousHighScore, 1500);
    EXPECT_EQ(resources.scoreImprovement, 200);
    EXPECT_TRUE(resources.hasExp);
    ASSERT_TRUE(overlays->win);
    EXPECT_EQ(overlays->win->baseScore, 1350) << "(190 kills + 500 win + 3 x 50 claims + 6 x 10 power-ups) x 1.5";
    EXPECT_EQ(overlays->win->noReviveBonus, 200);
    EXPECT_EQ(overlays->win->evolutionBonus, 150);
    // The bonuses are added after the multiplier: 1350 + 200 + 150 = 1700. Inside it they would
    // give (900 + 350) x 1.5 = 1875.
    EXPECT_EQ(overlays->win->score, 1700);
    EXPECT_EQ(overlays->win->enemiesKilled, 13);
    EXPECT_EQ(overlays->win->currentSelectedChapter, 4);
    EXPECT_FALSE(overlays->win->isTrial);
    EXPECT_EQ(Describe(overlays->win->levelRewardResourceGroup), "Coins 120, Experience 115, common 2")
        << "the win screen shows the level's own rewards";
    EXPECT_EQ(overlays->shown, (std::vector<std::string>{"win"}));
    EXPECT_EQ(overlays->pausedWhenShown, (std::vector<bool>{true}));
    EXPECT_FALSE(gameplay->IsPaused());

    // The level grants its own coin count once, beside the chapter rewards: the chest's coins
    // were credited at the chest and are not in that count, so nothing here adds them again.
    ASSERT_EQ(Granted(transactions->requests), "Coins 470, Experience 115, common 2, Gems 5");
    for (const auto& transaction : transactions->requests) {
        EXPECT_TRUE(transaction.deferred);
        EXPECT_EQ(transaction.details.transactionSource, "chapter map reward");
    }
    // The index is valid because the ASSERT above stops the test unless these four transactions
    // came in this order. Granted printed the identifier "common" for this one, so the wallet type
    // is checked separately.
    EXPECT_EQ(transactions->requests[2].wallet, ResourceType::GearDuplicates);
    // Coins from the level and from two claims are merged into one item, 120 + 100 + 250 = 470,
    // which is why there is a single Coins transaction.
    EXPECT_EQ(Describe(resources.resourceGroup), "Coins 470, Experience 115, common 2, Gems 5");
    EXPECT_EQ(resources.completeHandles.size(), 4u) << "one handle per wallet";

    EXPECT_EQ(Claims(), "---") << "the claims reset for the next live chapter";
    EXPECT_EQ(Best(), 0);
    EXPECT_EQ(playerState->State().currentLiveChapter, 5);
    EXPECT_EQ(playerState->State().currentSelectedChapter, 5);
    EXPECT_EQ(playerState->State().chapterHighscores[4], 1700);
    EXPECT_TRUE(playerState->State().isThirdMatchTutorialCompleted);
    EXPECT_TRUE(storage->stored.empty()) << "the stored level is cleared";

    const auto chapterEnds = analytics->Reported("chapter end");
    // A win reports "chapter end" twice, and claimable_chapter is what tells the two apart here.
    // ASSERT is needed because both entries are indexed below.
    ASSERT_EQ(chapterEnds.size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(chapterEnds[0].at("claimable_chapter")));
    EXPECT_TRUE(std::any_cast<bool>(chapterEnds[1].at("claimable_chapter")));
    EXPECT_EQ(std::any_cast<std::string>(chapterEnds[1].at("chapter_end_result")), "CompleteWin");
    // Chapter 4 lies on map 2, by the same split as in its label "2-2".
    EXPECT_EQ(std::any_cast<int32_t>(chapterEnds[1].at("map_index")), 2);
    EXPECT_EQ(std::any_cast<std::string>(chapterEnds[1].at("pity_reason")), "None");
    // The level name carries the zero-based index, unlike the label, and the time is the 905 set
    // on the timer above.
    const std::string finish = R"(level_finish {"level_name":"Level_4","result":"win","time":905})";
    EXPECT_EQ(adKit->events, (std::vector<std::string>{finish, finish}));
    EXPECT_EQ(analytics->attributions, (std::vector<std::string>{"sng_chapter_complete"}));
    // The user properties name the chapter just won, 2-2. The new live chapter 5 would read 2-3.
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{"chapter end", "super lifetime_net_chapter_tries=0",
                                                           "user live_map_index=2", "user live_chapter_index=2",
                                                           "chapter end"}));
    EXPECT_EQ(identities, (std::vector<bool>{true}));
    EXPECT_EQ(QuestEvents(), (std::vector<QuestEvent>{QuestEvent::ChapterWon}));
}

TEST_F(QuorvexLevelCompletionTest, AReplayWinGrantsCoinsAndExperienceButNoChapterRewardsAndSelectsTheNextChapter) {
    // A chapter below the live one: its best value and claims stay; an equal score is no new high score.
    const std::vector<std::string> replayEvents{"chapter end", "super lifetime_net_chapter_tries=0", "chapter end"};
    ExpectEndings({
        {"a replay of chapter 2",
         [&](auto& t) {
             // The score is 190 + 500 + 60 = 750 at factor 1, plus 200 and 150, so 1100. The 150
             // points for claims are missing because chapter 2 is not the live one.
             t.Player(4, 2, 9, 2);
             t.PlayLevel(2, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 2, 4,
         true, 9, "---", 1100, true, {"win"}, 1100, "1-3", replayEvents, "Coins 120, Experience 115", true, "---", "win",
         3},
        {"an equal score",
         [&](auto& t) {
             // The previous score equals the 1100 reached here, so only the high score flag and
             // the improvement differ from the row above.
             t.Player(4, 2, 9, 2, 1100);
             t.PlayLevel(2, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 2, 4,
         true, 9, "---", 1100, false, {"win"}, 1100, "1-3", replayEvents, "Coins 120, Experience 115", true, "---", "win",
         3},
        {"a win at the top player level, with no next level to reach",
         [&](auto& t) {
             t.Player(4, 2, 9, 2);
             // Must follow Player, which sets the level to 3.
             t.EditPlayer([](PlayerState& s) { s.playerLevel = 10; });
             t.PlayLevel(2, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 2, 4,
         true, 9, "---", 1100, true, {"win"}, 1100, "1-3", replayEvents, "Coins 120, Experience 115", true, "---", "win",
         3},
        // Live chapter 1-3 stays live, so its trials stay locked: no unlock is handed to the hub.
        {"a replay of chapter 0 while chapter 2 is live",
         [&](auto& t) {
             // Chapter 0 without the comic and without experience: the comic rows below all start
             // with chapter 0 itself live, while this level started with chapter 2 live.
             t.Player(2, 0, 9, 0);
             t.PlayLevel(0, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 0, 2,
         true, 9, "---", 1100, true, {"win"}, 1100, "1-1", replayEvents, "Coins 120", false, "---", "win", 1},
    });
}

TEST_F(QuorvexLevelCompletionTest, ALossStoresTheWaveReachedAsBestAndShowsTheDefeat) {
    ExpectEndings({
        {"a loss at wave 12 with best 9",
         [&](auto& t) {
             // A loss scores kills and power-ups, (190 + 60) x 1.5 = 375, plus 150 for the
             // evolution, so 525. There are no points for a win and no bonus for playing without a
             // revive. The best value rises from 9 to 12, the wave reached.
             t.Player(4, 4, 9, 4);
             t.PlayLevel(4, 12);
             t.Lose();
         },
         LevelResult::CompleteLose, false, 4, 4,
         true, 12, "---", 525, true, {"defeat"}, 525, "2-2", {"chapter end"}, "Coins 120, Experience 5", true, "---", "",
         4},
        {"a loss that started in live chapter 2",
         [&](auto& t) {
             // The same loss at factor 1: 250 + 150 = 400. Losing live chapter 2 unlocks no trials
             // and leaves the selection where it was.
             t.Player(2, 2, 9, 2);
             t.PlayLevel(2, 12);
             t.Lose();
         },
         LevelResult::CompleteLose, false, 2, 2,
         true, 12, "---", 400, true, {"defeat"}, 400, "1-3", {"chapter end"}, "Coins 120, Experience 5", true, "---", "",
         2},
    });
}

TEST_F(QuorvexLevelCompletionTest, TheFirstChapterGrantsNoExperienceShowsTheComicBeforeAWinAndNoScreenAfterALoss) {
    ExpectEndings({
        {"a first win in chapter 0",
         [&](auto& t) {
             // The claims count here, so the score is 190 + 500 + 150 + 60 = 900 plus 350 in
             // bonuses, 1250 in all.
             t.Player(0, 0, 9, 0);
             t.PlayLevel(0, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 0, 0,
         true, 0, "---", 1250, true, {"comic", "win"}, 1250, "1-1",
         {"chapter end", "super lifetime_net_chapter_tries=0", "user live_map_index=1", "user live_chapter_index=1",
          "chapter end", "has_beaten_FTUE_boss", "has_seen_comic"},
         "Coins 470, Gems 5", false, "---", "win", 1},
        {"a later win in chapter 0",
         [&](auto& t) {
             // The player's live chapter is already 1 although the level started with chapter 0
             // live. The comic is shown again, but no chapter reward is claimed, the best value of
             // 9 stays and has_beaten_FTUE_boss is not reported.
             t.Player(1, 0, 9, 0, 0, true);
             t.PlayLevel(0, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 0, 0,
         true, 9, "---", 1100, true, {"comic", "win"}, 1100, "1-1",
         {"chapter end", "super lifetime_net_chapter_tries=0", "chapter end", "has_seen_comic"}, "Coins 120", false, "---",
         "win", 1},
        {"a loss in live chapter 0",
         [&](auto& t) {
             // No screen comes up, so the shown score is -1 and the label "-". The 400 points
             // still become the high score, and the coins are still granted.
             t.Player(0, 0, 9, 0);
             t.PlayLevel(0, 12);
             t.Lose();
         },
         LevelResult::CompleteLose, false, 0, 0,
         true, 12, "---", 400, true, {}, -1, "-", {"chapter end"}, "Coins 120", false, "---", "", 0},
    });
}

TEST_F(QuorvexLevelCompletionTest, ALiveChapterWinClaimsItsRewardsAndMovesToTheNextChapter) {
    // Winning live chapter 2 unlocks the trials; the last live chapter shows the fourth comic first.
    ExpectEndings({
        {"a win that started in live chapter 2",
         [&](auto& t) {
             // Moves the live chapter from 2 to 3, which the hub receives as "unlock" next to
             // "win".
             t.Player(2, 2, 9, 2);
             t.PlayLevel(2, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 2, 2,
         true, 0, "---", 1250, true, {"win"}, 1250, "1-3",
         {"chapter end", "super lifetime_net_chapter_tries=0", "user live_map_index=1", "user live_chapter_index=3",
          "chapter end"},
         "Coins 470, Experience 115, Gems 5", true, "---", "win unlock", 3},
        {"a win that started in live chapter 9",
         [&](auto& t) {
             // Index 9 lies beyond the five score multipliers. The expected 1250 is 900 + 350, so
             // factor 1 applies.
             t.Player(9, 9, 9, 9);
             t.PlayLevel(9, 20);
             t.Win();
         },
         LevelResult::CompleteWin, false, 9, 9,
         true, 0, "---", 1250, true, {"comic4", "win"}, 1250, "4-1",
         {"chapter end", "super lifetime_net_chapter_tries=0", "user live_map_index=4", "user live_chapter_index=1",
          "chapter end", "has_seen_comic"},
         "Coins 470, Experience 115, Gems 5", true, "---", "win", 10},
    });
}

TEST_F(QuorvexLevelCompletionTest, ATrialEndingGrantsAndScoresNothingAndGivesTheSelectionBack) {
    // A win marks its difficulty and those below it.
    ExpectEndings({
        {"a trial win on 2-silver",
         [&](auto& t) {
             // The level state made the trial's chapter the selected one; 6 was selected before.
             t.Player(6, 3, 9, 3);
             t.PlayLevel(3, 20, true, 1);
             // Set after PlayLevel, because StartLevel made it the trial's own chapter 3. The
             // selection has to come back as 6. The win screen shows 1100 points while the
             // recorded total stays 0.
             t.level->levelRelatedData->chapterCached = 6;
             t.Win();
         },
         LevelResult::CompleteWin, true, 3, 6,
         true, 9, "---", 0, false, {"win"}, 1100, "2-2", {}, "none", false, "EM-", "trial", 6},
        {"a trial loss on 2-gold",
         [&](auto& t) {
             // The marks of the win above stay in the player state, so a loss on chapter 3 would
             // still read "EM-". Chapter 5 has none yet, and "---" proves that the loss added
             // none. The defeat screen of a trial shows 0 points, unlike that of a normal loss.
             t.Player(6, 5, 9, 5);
             t.PlayLevel(5, 12, true, 2);
             t.level->levelRelatedData->chapterCached = 6;
             t.Lose();
         },
         LevelResult::CompleteLose, true, 5, 6,
         true, 9, "---", 0, false, {"defeat"}, 0, "3-2", {}, "none", false, "---", "trial", 6},
    });
}

TEST_F(QuorvexLevelCompletionTest, AnAbandonedLevelKeepsTheStoredLevelAndShowsNothing) {
    ExpectEndings({
        {"an abandoned level",
         [&](auto& t) {
             // Neither Win nor Lose is called. The level stays stored, and the best value stays at
             // 9 although wave 12 was reached.
             t.Player(4, 4, 9, 4);
             t.PlayLevel(4, 12);
         },
         LevelResult::Abort, false, 4, 4,
         false, 9, "---", 0, false, {}, -1, "-", {}, "none", false, "---", "", 4},
    });
}

TEST_F(QuorvexLevelCompletionTest, AGoldTrialMarksEveryDifficultyAndGrantsAndReportsNothing) {
    Player(6, 4, 9, 4);
    PlayLevel(4, 20, true, 2);
    enemies->gameWon = true;
    auto completion = MakeCompletion(4, 6);

    const PostGameData post = Finish(*completion, LevelResult::CompleteWin, true);

    EXPECT_TRUE(playerState->IsTrialCompleted(4, TrialDifficulty::Easy));
    EXPECT_TRUE(playerState->IsTrialCompleted(4, TrialDifficulty::Medium));
    EXPECT_TRUE(playerState->IsTrialCompleted(4, TrialDifficulty::Hard));
    // The neighbouring chapters 3 and 5 must stay unmarked, which would reveal an index that is
    // off by one.
    EXPECT_FALSE(playerState->IsTrialCompleted(3, TrialDifficulty::Easy));
    EXPECT_FALSE(playerState->IsTrialCompleted(5, TrialDifficulty::Easy));
    EXPECT_FALSE(post.postGameResourcesData.resourceGroup);
    EXPECT_TRUE(post.postGameResourcesData.completeHandles.empty());
    EXPECT_TRUE(transactions->requests.empty());
    ASSERT_TRUE(overlays->win);
    EXPECT_TRUE(overlays->win->isTrial);
    EXPECT_EQ(overlays->win->trialDifficulty, 2);
    EXPECT_EQ(overlays->win->currentSelectedChapter, 4);
    // A trial hands over no group at all, not an empty one.
    EXPECT_FALSE(overlays->win->levelRewardResourceGroup);
    EXPECT_TRUE(adKit->events.empty());
    EXPECT_TRUE(analytics->lines.empty());
    EXPECT_TRUE(QuestEvents().empty());
    EXPECT_EQ(playerState->State().currentLiveChapter, 6) << "a trial moves no chapter";
    EXPECT_EQ(playerState->State().currentSelectedChapter, 4);
}

TEST_F(QuorvexLevelCompletionTest, AChapterCountMilestoneIsAttributedOnceOnly) {
    Player(1, 1, 9, 1);
    PlayLevel(1, 20);
    enemies->gameWon = true;
    Finish(*MakeCompletion(1, 1), LevelResult::CompleteWin);

    EXPECT_EQ(analytics->attributions, (std::vector<std::string>{"sng_chapter_complete", "sng_chapter_1_completed"}));
    // This counter lives in the player state, and Player does not reset it. It therefore still
    // holds 1 in the second half of the test.
    EXPECT_EQ(playerState->GetLastReportedChapterCounter(), 1);

    // The same chapter won again as a replay: neither claimable nor a new milestone.
    analytics->attributions.clear();
    // Two levels are played in one test without StartAfresh, so the gameplay is renewed by hand
    // and the attributions are cleared just above.
    RenewGameplay();
    // Live chapter 2 with chapter 1 selected makes the second win a replay, in line with the live
    // chapter 2 given to MakeCompletion below.
    Player(2, 1, 0, 1);
    PlayLevel(1, 20);
    enemies->gameWon = true;
    Finish(*MakeCompletion(1, 2), LevelResult::CompleteWin);

    EXPECT_TRUE(analytics->attributions.empty());
    EXPECT_EQ(playerState->GetLastReportedChapterCounter(), 1);
}

TEST_F(QuorvexLevelCompletionTest, ATrialDifficultyAboveHardFailsTheFlowWithItsValue) {
    Player(6, 6, 9, 4);
    // Difficulty 3 is one above Hard, the highest one that can be marked.
    PlayLevel(4, 20, true, 3);
    enemies->gameWon = true;
    auto completion = MakeCompletion(4, 6);
    auto gameResult = std::make_shared<QuorvexGameplayResult>();
    gameResult->result = LevelResult::CompleteWin;
    gameResult->finalLevelState = level;

    // Called directly and not through Finish, whose GetResult would let the exception escape from
    // the helper.
    auto flow = completion->DoGameCompletedFlow(true, gameResult, {});

    ASSERT_TRUE(flow.IsCompleted());
    try {
        flow.GetResult();
        FAIL() << "the flow ended without an error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_NE(error.Message().find("Unknown trial difficulty: 3"), std::string::npos) << error.Message();
    }
    // The error has to come before any effect: not even the lowest difficulty is marked, and no
    // window has opened.
    EXPECT_FALSE(playerState->IsTrialCompleted(4, TrialDifficulty::Easy));
    EXPECT_TRUE(overlays->shown.empty());
}

TEST_F(QuorvexLevelCompletionTest, ChapterRewardsStopAtTheFirstMilestoneNotReached) {
    struct Case {
        int32_t best;
        bool won;
        const char* claimedBefore;
        const char* taken;
        const char* claimedAfter;
    };
    // The first reward is taken at 300 and the second at 600. At 900 the third also needs a won
    // level, which the two rows with 900 and different outcomes show. A win at 650 is not enough
    // for it. Rewards already claimed are skipped and not paid again.
    const Case cases[] = {
        {299, true, "---", "", "---"},
        {300, false, "---", "Coins 100", "1--"},
        {600, false, "---", "Coins 100, Gems 5", "12-"},
        {900, false, "---", "Coins 100, Gems 5", "12-"},
        {900, true, "1--", "Gems 5, Coins 250", "123"},
        {650, true, "12-", "", "12-"},
        {900, true, "123", "", "123"},
    };
    Player(4, 4, 0, 4);
    PlayLevel(4, 20);
    // One object serves all the cases. Claiming by itself does not move the live chapter, as the
    // full flow does after a win, so the new claims stay readable afterwards.
    auto completion = MakeCompletion(4, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "best " << c.best << " claimed " << c.claimedBefore);
        const std::string before = c.claimedBefore;
        // Sets the starting claims anew for each case, so that no case builds on what the one
        // before it took.
        chapterRequests->Invoke(PlayerStateSetChapterRewardStateRequest{before[0] == '1', before[1] == '2', before[2] == '3', false});
        enemies->gameWon = c.won;
        // The empty text stands for a group without items; a null group would print "none" and
        // fail the case.
        EXPECT_EQ(Describe(completion->TryClaimChapterRewards(c.best)), c.taken);
        EXPECT_EQ(Claims(), c.claimedAfter);
    }
}

}  // namespace

}  // namespace quorvex::tests::QuorvexLevelCompletionTest
