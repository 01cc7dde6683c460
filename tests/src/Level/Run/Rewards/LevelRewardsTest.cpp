/*
 * Checks what a run pays out: experience by the share of waves reached, duplicates by the time
 * survived, and trial rewards, score multipliers and map tier keys by chapter and difficulty. The
 * run tests put a real wave system and timer into a chosen state and then ask the rewards object,
 * which was given both as shared pointers. The table tests use hand-filled configurations first
 * and then the repository content, where they check coverage and order rather than exact values.
 */
#include "Level/Run/Rewards/LevelRewards.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Random.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

#include "../LevelFakes.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Level/Run/TimerSystem.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace quorvex::tests::LevelRewardsTest {

namespace {

// Answers the level request from a field that a test can change between calls. It starts at 2, a
// level at which the experience table below does not apply the requirement.
class FakePlayerLevel
    : public platform::IRequestHandler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse> {
public:
    PlayerStateGetCurrentLevelResponse Invoke(const PlayerStateGetCurrentLevelRequest&) override { return {level}; }
    int32_t level = 2;
};

class LevelRewardsTest : public ::testing::Test {
protected:
    // The rewards member already exists when this body runs. It still sees these values because
    // the configuration and the chapters are shared objects, filled here in place. The chapter
    // stored under "1-2" is the one the tests ask for with the argument 1.
    LevelRewardsTest() {
        rewardConfig->minute5XPReward = 5;
        rewardConfig->minute10XPReward = 10;
        rewardConfig->chapterWonXPReward = 100;
        level::ChapterData chapter;
        chapter.levelRewardConfiguration = rewardConfig;
        chapters->chapters.Set("1-2", chapter);
        timer->Inject(hud);
    }

    // Makes as many blank waves as the total and starts the wanted one directly, without playing
    // those before it. The waves have to be initialised first, since that is where the total comes
    // from.
    void Reach(int32_t wave, int32_t totalWaves) {
        spawnConfig->chapterWaves.assign(static_cast<size_t>(totalWaves), ChapterWaveData());
        waves->InitializeChapterWaves(spawnConfig, nullptr);
        waves->StartWave(wave, hud, {});
    }

    platform::Runtime runtime;
    std::shared_ptr<FakeHudScreen> hud = std::make_shared<FakeHudScreen>();
    std::shared_ptr<LevelRewardConfiguration> rewardConfig = std::make_shared<LevelRewardConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(std::make_shared<FakeLocalization>());
    std::shared_ptr<TimerSystem> timer = std::make_shared<TimerSystem>();
    std::shared_ptr<FakePlayerLevel> playerLevel = std::make_shared<FakePlayerLevel>();
    // Has to stay below the members it is built from: they are made in order of declaration, and
    // this one copies four of the shared pointers above.
    LevelRewards rewards{chapters, waves, timer, playerLevel};
};

TEST_F(LevelRewardsTest, ExperienceByTheThirdsOfTheWavesReached) {
    // With 10 waves the first bonus starts at wave 4 and the second at wave 7, so waves 3 and 6 in
    // the table are the last ones below each threshold.
    EXPECT_EQ(LevelRewards::FirstThirdThreshold(10), 4);
    EXPECT_EQ(LevelRewards::SecondThirdThreshold(10), 7);
    struct Case {
        int32_t reached, total, requirement;
        bool tutorial;
        int32_t playerLevel, xp;
    };
    // The rewards add up: wave 7 gives 5 + 10 = 15, and wave 10 adds 100 for the win, making 115.
    // With a single wave, wave 1 meets the three conditions at once. The requirement of 50 lifts 5
    // to 50 at player level 1 or in the tutorial, has no effect at level 2 outside it, and neither
    // lowers 115 nor adds to it.
    for (const Case& c : {Case{3, 10, 0, false, 2, 0}, Case{4, 10, 0, false, 2, 5}, Case{6, 10, 0, false, 2, 5},
                          Case{7, 10, 0, false, 2, 15}, Case{10, 10, 0, false, 2, 115}, Case{1, 1, 0, false, 2, 115},
                          Case{4, 10, 50, false, 1, 50}, Case{4, 10, 50, true, 3, 50}, Case{4, 10, 50, false, 2, 5},
                          Case{10, 10, 50, false, 1, 115}}) {
        Reach(c.reached, c.total);
        playerLevel->level = c.playerLevel;
        EXPECT_EQ(rewards.GetExperienceWon(1, c.tutorial, c.requirement), c.xp)
            << "wave " << c.reached << " of " << c.total << ", requirement " << c.requirement;
    }
}

TEST_F(LevelRewardsTest, DuplicatesAreRolledFromFifteenMinutesOn) {
    // Equal second and third numbers pin the count. Uncommon is pinned to 0 and rare has 0 as its
    // first number, and neither gets an entry in the resulting map.
    rewardConfig->commonDups = {1, 2, 2};
    rewardConfig->uncommonDups = {1, 0, 0};
    rewardConfig->rareDups = {0, 5, 5};
    rewardConfig->epicDups = {1, 1, 1};
    platform::Random::InitState(7);
    // The limit is inclusive: 900 s is exactly 15 minutes, and one second less yields an empty
    // map.
    timer->SetTimerToSelectedValue(899);
    EXPECT_TRUE(rewards.GetDupsWon(1).empty());
    timer->SetTimerToSelectedValue(900);
    EXPECT_EQ(rewards.GetDupsWon(1), (std::map<std::string, int32_t>{{"common", 2}, {"epic", 1}}));
}

TEST(TrialRewardConfiguration, RewardsByIndexAndDifficultyAndTheMultiplierTable) {
    TrialRewardConfiguration config;
    TrialDifficultyRewards rewards;
    rewards.easyReward.gems = 1;
    rewards.mediumReward.gems = 2;
    rewards.hardReward.gems = 3;
    config.trialRewards.Set(4, rewards);
    EXPECT_EQ(config.GetTrialReward(4, TrialDifficulty::Easy).gems, 1);
    EXPECT_EQ(config.GetTrialReward(4, TrialDifficulty::Medium).gems, 2);
    EXPECT_EQ(config.GetTrialReward(4, TrialDifficulty::Hard).gems, 3);
    // A value outside the enum falls back to the easy reward, while an index with no entry yields
    // a default reward instead of an error.
    EXPECT_EQ(config.GetTrialReward(4, static_cast<TrialDifficulty>(7)).gems, 1);
    EXPECT_EQ(config.GetTrialReward(5, TrialDifficulty::Hard), TrialReward());

    ScoreConfiguration score;
    score.chapterMultipliers = {1.5f, 2.0f};
    // The index counts from 0, so 1 picks the second entry. Both -1 and 2 lie outside the two
    // entries and give the neutral 1.0.
    EXPECT_EQ(score.GetChapterMultiplier(1), 2.0f);
    EXPECT_EQ(score.GetChapterMultiplier(-1), 1.0f);
    EXPECT_EQ(score.GetChapterMultiplier(2), 1.0f);

    // The number fits index / 3 + 1 in whole numbers: 0 gives 1, 4 gives 2 and 8 gives 3. The word
    // follows the difficulty.
    EXPECT_EQ(TrialsConfiguration::GetMapTierKey(4, TrialDifficulty::Medium), "2-silver");
    EXPECT_EQ(TrialsConfiguration::GetMapTierKey(0, TrialDifficulty::Easy), "1-wood");
    EXPECT_EQ(TrialsConfiguration::GetMapTierKey(8, TrialDifficulty::Hard), "3-gold");
}

}  // namespace

namespace {

TEST(LevelRewardContent, ScoreTrialAndIntroTablesCoverTheNineChapters) {
    platform::Runtime runtime;
    // The root has to point at the repository content before the loads below, which name their
    // tables by relative path.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto score = platform::BuiltinAssets::Load<ScoreConfiguration>("Level/ScoreConfiguration");
    auto trialRewards = platform::BuiltinAssets::Load<TrialRewardConfiguration>("Level/TrialRewardConfiguration");
    auto trials = platform::BuiltinAssets::Load<TrialsConfiguration>("Level/TrialsConfiguration");
    ASSERT_FALSE(score.IsNull());
    ASSERT_FALSE(trialRewards.IsNull());
    ASSERT_FALSE(trials.IsNull());
    // The size is checked on its own because a missing entry would read as 1.0 and still pass the
    // lower bound in the loop.
    EXPECT_EQ(score->chapterMultipliers.size(), 9u);
    for (int32_t index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GE(score->GetChapterMultiplier(index), 1.0f);
        EXPECT_GT(trialRewards->GetTrialReward(index, TrialDifficulty::Hard).gems,
                  trialRewards->GetTrialReward(index, TrialDifficulty::Easy).gems);
        for (auto difficulty : {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard}) {
            EXPECT_TRUE(trials->mapTierModifiers.ContainsKey(TrialsConfiguration::GetMapTierKey(index, difficulty)));
        }
    }
}

}  // namespace

}  // namespace quorvex::tests::LevelRewardsTest
