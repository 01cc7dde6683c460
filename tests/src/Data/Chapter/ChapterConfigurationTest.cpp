/*
 * Checks the conversions between chapter ids such as "2-3", zero-based indexes and one-based
 * numbers, then lookups, the choice of enemy multipliers by wave, and the real content. The
 * conversions are pure arithmetic with three chapters per map and do not consult the chapter
 * table, whereas a lookup also needs an entry in it. Most tests fill a small configuration in
 * memory; the last one loads the repository's configuration through a Runtime and a content root.
 */
#include "Data/Chapter/ChapterConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::ChapterConfigurationTest {

using quorvex::level::ChapterData;

namespace {

// The zoom serves as a marker that shows which record a lookup returned.
ChapterData WithZoom(float zoom) {
    ChapterData data;
    data.cameraDefaultZoom = zoom;
    return data;
}

// Multiplier(5) is {5, 10}. The two values differ, so a comparison covers both fields.
EnemyAddedData Multiplier(float health) { return {health, health * 2}; }

TEST(ChapterConfiguration, IdentifiersIndexesAndNumbers) {
    ChapterConfiguration config;
    config.chapters.Set("1-1", WithZoom(1));
    config.chapters.Set("1-2", WithZoom(2));

    struct IndexCase {
        int32_t index;
        std::string id;
    };
    // Map is index / 3 + 1 and chapter is index % 3 + 1, so 10 gives "4-2". Negative indexes are
    // not refused: division truncates toward zero, so -1 gives "1-0" and -4 gives "0-0".
    for (const auto& c : std::vector<IndexCase>{{0, "1-1"}, {2, "1-3"}, {3, "2-1"}, {5, "2-3"}, {8, "3-3"}, {10, "4-2"},
                                                {-1, "1-0"}, {-4, "0-0"}}) {
        EXPECT_EQ(config.GetChapterIdFromZeroBasedIndex(c.index), c.id) << c.index;
        EXPECT_EQ(config.GetChapterIdFromOneBasedNumber(c.index + 1), c.id) << c.index;
    }
    // Starts at 9, so the 0 afterwards shows that the failed lookup has overwritten the record.
    ChapterData found = WithZoom(9);
    EXPECT_FALSE(config.TryGetChapterByZeroBasedIndex(-1, found));
    EXPECT_EQ(found.cameraDefaultZoom, 0) << "a failed lookup yields the empty record";

    struct IdCase {
        std::string id;
        int32_t map, chapter, index, number;
    };
    // The index is (map - 1) * 3 + chapter - 1, so "3-2" gives 7. The chapter is not limited to 3:
    // "1-4" shares index 3 with "2-1". Spaces and a plus sign are accepted, but text that is not
    // two numbers around one dash, or a number too large for 32 bits, falls back to chapter 1-1.
    for (const auto& c : std::vector<IdCase>{{"3-2", 3, 2, 7, 8},
                                             {" 2-1 ", 2, 1, 3, 4},
                                             {"1-4", 1, 4, 3, 4},
                                             {" +2 - 3", 2, 3, 5, 6},
                                             {"1-x", 1, 1, 0, 1},
                                             {"1", 1, 1, 0, 1},
                                             {"1-2-3", 1, 1, 0, 1},
                                             {"-1-2", 1, 1, 0, 1},
                                             {"a-b", 1, 1, 0, 1},
                                             {"", 1, 1, 0, 1},
                                             {"99999999999-1", 1, 1, 0, 1}}) {
        EXPECT_EQ(ChapterConfiguration::ParseChapterId(c.id), std::make_pair(c.map, c.chapter)) << '"' << c.id << '"';
        EXPECT_EQ(config.GetZeroBasedIndexFromChapterId(c.id), c.index) << '"' << c.id << '"';
        EXPECT_EQ(config.GetOneBasedNumberFromChapterId(c.id), c.number) << '"' << c.id << '"';
    }

    // Lookup by id goes through the same parsing: the spaces are dropped, and the empty id finds
    // chapter 1-1.
    EXPECT_TRUE(config.TryGetChapterById(" 1-2 ", found));
    EXPECT_EQ(found.cameraDefaultZoom, 2);
    EXPECT_TRUE(config.TryGetChapterById("", found));
    EXPECT_EQ(found.cameraDefaultZoom, 1);
}

TEST(ChapterConfiguration, MapChaptersSkipAbsentOnesAndIdsDoNot) {
    ChapterConfiguration config;
    // Added in reverse and without "2-2", so the result must be in chapter order and simply leave
    // out the missing one.
    config.chapters.Set("2-3", WithZoom(23));
    config.chapters.Set("2-1", WithZoom(21));
    const auto chapters = config.GetMapChaptersOneBased(2);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].cameraDefaultZoom, 21);
    EXPECT_EQ(chapters[1].cameraDefaultZoom, 23);
    EXPECT_EQ(config.GetMapChapterIdsOneBased(2), (std::vector<std::string>{"2-1", "2-2", "2-3"}));
    EXPECT_TRUE(ChapterConfiguration().GetMapChaptersOneBased(1).empty());
}

TEST(ChapterValueMultiplierConfiguration, ThresholdsHoldBelowTheirKeyAndTheLargestBeyond) {
    // A key is the first wave its value no longer covers. Wave 4 is below 5 and gets the first
    // value, wave 5 already gets the second, and waves from 10 on keep the value of the largest
    // key.
    WaveThresholds thresholds({5, 10}, {Multiplier(5), Multiplier(10)});
    struct Case {
        int32_t wave;
        float health;
    };
    for (const auto& c : std::vector<Case>{{0, 5}, {4, 5}, {5, 10}, {9, 10}, {10, 10}, {50, 10}}) {
        EXPECT_EQ(ChapterValueMultiplierConfiguration::GetMultiplierForWave(thresholds, c.wave), Multiplier(c.health))
            << c.wave;
    }
    // Wave 4 is below both keys. The smaller key has to win even though it is stored second.
    WaveThresholds unordered({10, 5}, {Multiplier(10), Multiplier(5)});
    EXPECT_EQ(ChapterValueMultiplierConfiguration::GetMultiplierForWave(unordered, 4), Multiplier(5));
    WaveThresholds single({3}, {Multiplier(3)});
    for (int32_t wave : {0, 3, 40}) {
        EXPECT_EQ(ChapterValueMultiplierConfiguration::GetMultiplierForWave(single, wave), Multiplier(3)) << wave;
    }
}

TEST(ChapterValueMultiplierConfiguration, BossFallsBackToEliteThenToTheDefault) {
    ChapterValueMultiplierConfiguration config;
    EXPECT_EQ(config.healthPercentage, 1);
    EXPECT_EQ(config.GetBossMultiplierForWave(1), (EnemyAddedData{1, 1}));
    // The boss thresholds are still empty here, so a boss takes the elite value. Once they get an
    // entry of their own, that one wins.
    config.eliteWaveThresholds.Set(4, Multiplier(4));
    EXPECT_EQ(config.GetBossMultiplierForWave(1), Multiplier(4));
    EXPECT_EQ(config.GetEliteMultiplierForWave(7), Multiplier(4));
    config.bossWaveThresholds.Set(2, Multiplier(2));
    EXPECT_EQ(config.GetBossMultiplierForWave(1), Multiplier(2));
    // Entries for elites and bosses do not carry over to melee enemies, which stay at the default.
    EXPECT_EQ(config.GetMeleeMultiplierForWave(1), (EnemyAddedData{1, 1}));
}

TEST(ChapterConfiguration, ContentHoldsNineChaptersWithTheirWaves) {
    platform::Runtime runtime;
    // The root has to be set before the load, since the asset is named only by its path below it.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto config = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
    ASSERT_FALSE(config.IsNull());
    for (int32_t index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        // A new record for each index, so that no value can carry over from the chapter before.
        ChapterData data;
        ASSERT_TRUE(config->TryGetChapterByZeroBasedIndex(index, data));
        ASSERT_FALSE(data.enemySpawnConfiguration.IsNull());
        // Ties the spawn data to its place in the order: index 4 must hold the waves of "2-2".
        EXPECT_EQ(data.enemySpawnConfiguration->chapterId, config->GetChapterIdFromZeroBasedIndex(index));
        EXPECT_FALSE(data.enemySpawnConfiguration->chapterWaves.empty());
        EXPECT_FALSE(data.enemySpawnConfiguration->baseValuesConfiguration.IsNull());
        ASSERT_FALSE(data.levelRewardConfiguration.IsNull());
        ASSERT_FALSE(data.chapterValueMultiplierConfiguration.IsNull());
        EXPECT_FALSE(data.chapterPickupDropChestConfiguration.IsNull());
        EXPECT_FALSE(data.patrolConfiguration.IsNull());
        EXPECT_GT(data.cameraDefaultZoom, 0);
        const auto& rewards = *data.levelRewardConfiguration;
        // Both ends of the weight's range are allowed, and a range may consist of a single value.
        for (const auto* dups : {&rewards.commonDups, &rewards.uncommonDups, &rewards.rareDups, &rewards.epicDups}) {
            EXPECT_GE(dups->chanceWeight, 0);
            EXPECT_LE(dups->chanceWeight, 1);
            EXPECT_LE(dups->minRange, dups->maxRange);
        }
    }
}

}  // namespace

}  // namespace quorvex::tests::ChapterConfigurationTest
