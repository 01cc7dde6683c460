/*
 * Follows a wave from start through kills to completion, using fakes for the HUD, the progress bar
 * and the localization. StartWave sets the total and resets the count, OnEnemyKilled advances the
 * count and the bar, and CompleteCurrentWave closes the wave early. Completion depends on both the
 * kill count and a boss fight callback, which the fixture answers from a plain flag.
 */
#include "Level/Enemies/WaveSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Runtime.h"

#include "../Run/LevelFakes.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace quorvex::tests::WaveSystemTest {

namespace {

// The name is the sum: 3 + 2 + 4 from the groups, 5 from one swarm and 1 boss. Many expectations
// below rest on 15.
ChapterWaveData FifteenKillWave() {
    ChapterWaveData wave;
    EnemyGroupData first;
    first.enemyIds.Set("a", 3);
    first.enemyIds.Set("b", 2);
    EnemyGroupData second;
    second.enemyIds.Set("c", 4);
    wave.enemyGroups = {first, second};
    SwarmSpawnData swarm;
    swarm.swarmSize = 5;
    wave.swarmSpawnList = {swarm};
    wave.bossSpawnList = {BossSpawnData{"boss", {}, {}}};
    return wave;
}

class WaveSystemTest : public ::testing::Test {
protected:
    WaveSystemTest() {
        hud->progressBar = bar;
        ChapterWaveData unrewardable = FifteenKillWave();
        unrewardable.unrewardableWave = true;
        // Five waves, addressed from 1, so the unrewardable one is wave 4.
        config->chapterWaves = {FifteenKillWave(), FifteenKillWave(), FifteenKillWave(), unrewardable, FifteenKillWave()};
        // The callback reads the flag at each query, which lets a test start or end the boss fight
        // in the middle of a wave.
        waves.InitializeChapterWaves(config, [this] { return bossFight; });
    }

    void Kill(int count) {
        for (int i = 0; i < count; ++i) waves.OnEnemyKilled(hud);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::Runtime runtime;
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::shared_ptr<FakeHudScreen> hud = std::make_shared<FakeHudScreen>();
    std::shared_ptr<FakeProgressBar> bar = std::make_shared<FakeProgressBar>();
    std::shared_ptr<EnemySpawnConfiguration> config = std::make_shared<EnemySpawnConfiguration>();
    WaveSystem waves{localization};
    bool bossFight = false;
};

TEST_F(WaveSystemTest, TotalsCountGroupsSwarmsAndBossesWithTheTutorialTripling) {
    struct Case {
        int32_t wave;
        bool wave3Mode, wave5Mode;
        int32_t total;
    };
    // Tripling leaves the boss single: 14 * 3 + 1 = 43. Each mode affects only its own wave, so
    // wave 5 under the wave 3 mode stays at 15. Wave 6 is past the last one and has no enemies.
    for (const Case& c : {Case{1, false, false, 15}, Case{3, true, false, 43}, Case{5, false, true, 43},
                          Case{5, true, false, 15}, Case{3, false, true, 15}, Case{6, true, true, 0}}) {
        waves.SetFtueInvincibilityModeWave3(c.wave3Mode);
        waves.SetFtueInvincibilityModeWave5(c.wave5Mode);
        waves.StartWave(c.wave, hud, {});
        EXPECT_EQ(waves.GetCurrentWaveTotalEnemies(), c.total) << c.wave;
    }
    EXPECT_EQ(localization->keys.back(), "QUORVEX_WAVES.TEXT");
    EXPECT_EQ(hud->waveText, "<QUORVEX_WAVES.TEXT>");
    // The shown wave number is not clamped to the chapter: the HUD receives 6 of 5.
    EXPECT_EQ(hud->shownWave, 6);
    EXPECT_EQ(hud->shownTotalWaves, 5);
}

TEST_F(WaveSystemTest, ACompleteCountWaitsForTheBossFightToEnd) {
    waves.StartWave(1, hud, {});
    Kill(14);
    EXPECT_FALSE(waves.IsWaveComplete());
    bossFight = true;
    Kill(1);
    EXPECT_FALSE(waves.IsWaveComplete());
    bossFight = false;
    // No kill happens between the two checks. Ending the boss fight is enough, because completion
    // is worked out when asked for.
    EXPECT_TRUE(waves.IsWaveComplete());
    Kill(2);
    EXPECT_EQ(waves.GetCurrentWaveEnemiesKilled(), 17) << "the wave keeps counting until the next one starts";

    waves.StartWave(6, hud, {});
    Kill(3);
    EXPECT_FALSE(waves.IsWaveComplete()) << "a wave without enemies never completes by count";
}

TEST_F(WaveSystemTest, ClosingAWaveFillsItStopsCountingAndMovesOnUpToTheLast) {
    waves.StartWave(4, hud, {});
    Kill(2);
    waves.CompleteCurrentWave();
    EXPECT_EQ(waves.GetCurrentWave(), 5);
    // Closing raises the count from 2 to the full 15. Later kills are dropped until the next
    // StartWave.
    EXPECT_EQ(waves.GetCurrentWaveEnemiesKilled(), 15);
    Kill(3);
    EXPECT_EQ(waves.GetCurrentWaveEnemiesKilled(), 15);

    waves.StartWave(5, hud, {});
    waves.CompleteCurrentWave();
    // Wave 5 is the last, so closing it fills the count without moving on.
    EXPECT_EQ(waves.GetCurrentWave(), 5);
    EXPECT_EQ(waves.GetCurrentWaveEnemiesKilled(), 15);
}

TEST_F(WaveSystemTest, ARunWithoutAHudStillCountsItsWaves) {
    waves.StartWave(2, nullptr, {});
    EXPECT_EQ(waves.GetCurrentWave(), 2);
    for (int i = 0; i < 15; ++i) waves.OnEnemyKilled(nullptr);
    EXPECT_TRUE(waves.IsWaveComplete());
}

TEST_F(WaveSystemTest, TheBarFollowsRewardableKillsOnly) {
    waves.StartWave(1, hud, {});
    Kill(1);
    ASSERT_EQ(bar->animations.size(), 1u);
    EXPECT_EQ(bar->animations[0].target, 1);
    EXPECT_EQ(bar->animations[0].max, 15);
    Kill(2);
    // Kills 2 and 3 arrive while the first animation is active, so each moves its end and none
    // starts another.
    EXPECT_EQ(bar->movedEnds, 2) << "a running animation only moves its end";
    bar->active = false;
    Kill(1);
    ASSERT_EQ(bar->animations.size(), 2u);
    // With the bar idle, the fourth kill starts a new animation from the 3 already reached.
    EXPECT_FLOAT_EQ(bar->animations[1].start, 3);
    EXPECT_EQ(bar->animations[1].target, 4);

    waves.StartWave(4, hud, {});
    EXPECT_TRUE(waves.IsCurrentWaveUnrewardable());
    // An unrewardable wave empties the bar once at its start. Its kills still count towards
    // progress, 5 of 15, but never reach the bar.
    EXPECT_EQ(bar->zeroed, 1);
    Kill(5);
    EXPECT_EQ(bar->fill, 0);
    EXPECT_EQ(bar->animations.size(), 2u);
    EXPECT_FLOAT_EQ(waves.GetCurrentWaveProgress(), 5.0f / 15.0f);
}

TEST_F(WaveSystemTest, WaveQueriesOutsideTheChapterAreFalse) {
    EXPECT_FALSE(waves.IsWaveUnrewardable(0));
    EXPECT_TRUE(waves.IsWaveUnrewardable(4));
    EXPECT_FALSE(waves.IsWaveUnrewardable(6));
    waves.StartWave(1, hud, {});
    EXPECT_TRUE(waves.IsBossWave());
    waves.StartWave(9, hud, {});
    EXPECT_FALSE(waves.IsBossWave());

    WaveSystem empty(localization);
    empty.InitializeChapterWaves(std::make_shared<EnemySpawnConfiguration>(), nullptr);
    // A chapter without waves reports one wave, and its progress is 0 even though there is no
    // enemy total to divide by.
    EXPECT_EQ(empty.GetTotalWaves(), 1);
    EXPECT_EQ(empty.GetCurrentWave(), 1);
    EXPECT_FALSE(empty.IsBossWave());
    EXPECT_EQ(empty.GetCurrentWaveProgress(), 0);
}

}  // namespace

}  // namespace quorvex::tests::WaveSystemTest
