/*
 * Checks how trial waves are composed from ordinary chapters and how those waves get their enemy
 * strengths. The fixture stands in for the chapter store: the composer pulls chapters and elite
 * checks through two callbacks and reads the raid flags from the shared level state. A test edits
 * the chapters or flags first and then asks for the composite, because a composite is kept under a
 * key made from the level data. The values test passes the composer's per-wave answer on to
 * EnemyValueService, so both ends of that path are covered.
 */
#include "Level/Enemies/System/TrialSpawnComposer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../EnemyWorld.h"
#include "EnemySystemFakes.h"
#include "Level/Enemies/System/EnemyValueService.h"
#include "Level/Enemies/WaveSystem.h"
#include "Data/Chapter/BaseValuesConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"

namespace enemysys_test {
namespace {

using namespace quorvex;

// The two vectors run in parallel, ids against counts. Left and 7 seconds are marker values: the
// first test looks for them again to see that composing changes the counts and carries the rest of
// the group over.
EnemyGroupData Group(std::vector<std::string> ids, std::vector<int32_t> counts) {
    EnemyGroupData group;
    group.spawnType = EnemySpawnType::Left;
    group.spawnTime.seconds = 7;
    group.enemyIds = platform::SerializableDictionary<std::string, int32_t>(std::move(ids), std::move(counts));
    return group;
}

struct TrialFixture : ::testing::Test {
    // Keyed by chapter index, where 3 holds "2-1" and 4 holds "2-2". An index without an entry
    // reaches the composer as null.
    std::map<int32_t, std::shared_ptr<EnemySpawnConfiguration>> chapters;
    // Read by the callback at the moment of the query, so a test can fill it after the composer
    // has been constructed.
    std::vector<std::string> elites;
    std::vector<std::string> eliteQueries;
    std::shared_ptr<LevelState> levelState =
        std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                                     std::make_shared<PowerupRelatedData>());
    // Both callbacks capture the fixture and look things up when called, so edits to the chapters
    // show up in the next composite that is built. The chapter pointer is borrowed: the map's
    // shared pointer has to outlive its use.
    TrialSpawnComposer composer{
        [this](int32_t index) -> const EnemySpawnConfiguration* {
            auto it = chapters.find(index);
            return it == chapters.end() ? nullptr : it->second.get();
        },
        [this](const std::string& id, int32_t) {
            eliteQueries.push_back(id);
            return std::find(elites.begin(), elites.end(), id) != elites.end();
        }};
    std::shared_ptr<BaseValuesConfiguration> base = std::make_shared<BaseValuesConfiguration>();

    TrialFixture() {
        base->baseEnemyHealthValues.Set("a", 10);
        base->baseEnemyAttackValues.Set("a", 4);
        auto first = std::make_shared<EnemySpawnConfiguration>();
        first->chapterId = "2-1";
        // Only the first chapter gets base values here; the test of per-wave values gives the
        // second chapter its own.
        first->baseValuesConfiguration = base;
        ChapterWaveData wave;
        wave.enemyGroups.push_back(Group({"a"}, {3}));
        SwarmSpawnData swarm;
        swarm.enemyId = "swarm";
        swarm.swarmSize = 5;
        swarm.swarmSpeed = 3;
        wave.swarmSpawnList.push_back(swarm);
        wave.bossSpawnList.push_back({"A", {}, {}});
        wave.unrewardableWave = true;
        first->chapterWaves.push_back(wave);
        auto second = std::make_shared<EnemySpawnConfiguration>();
        second->chapterId = "2-2";
        ChapterWaveData other;
        other.enemyGroups.push_back(Group({"b"}, {1}));
        second->chapterWaves.push_back(other);
        chapters[3] = first;
        chapters[4] = second;

        // Chapter 4 with difficulty 1 makes the composite span chapters 3 and 4. Double spawning,
        // double bosses and tougher enemies are on, while triple spawning is left at its default.
        LevelRelatedData& level = *levelState->levelRelatedData;
        level.isTrial = true;
        level.currentChapter = 4;
        level.currentTrialDifficulty = 1;
        level.raidDoubleEnemySpawning = true;
        level.raidDoubleBosses = true;
        level.raidTougherEnemies = true;
        // The composer shares this level state, so tests change flags through levelState later
        // without injecting again.
        composer.Inject(levelState);
    }
};

TEST_F(TrialFixture, MediumTrialJoinsTheMapsFirstTwoChaptersWithItsModifiers) {
    EXPECT_EQ(TrialSpawnComposer::KeyFor(*levelState->levelRelatedData), "2_2_1_True_False_True_True");
    auto composite = composer.GetTrialCompositeSpawnConfig();
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->chapterId, "2-1");
    ASSERT_EQ(composite->chapterWaves.size(), 2u);

    const ChapterWaveData& first = composite->chapterWaves[0];
    ASSERT_EQ(first.enemyGroups.size(), 1u);
    // Double spawning turns the chapter's 3 into 6.
    EXPECT_EQ(first.enemyGroups[0].enemyIds.At("a"), 6);
    EXPECT_EQ(first.enemyGroups[0].spawnType, EnemySpawnType::Left);
    EXPECT_EQ(first.enemyGroups[0].spawnTime.seconds, 7);
    ASSERT_EQ(first.swarmSpawnList.size(), 1u);
    // Doubling applies to the swarm's size, 5 to 10, and leaves its speed alone.
    EXPECT_EQ(first.swarmSpawnList[0].swarmSize, 10);
    EXPECT_EQ(first.swarmSpawnList[0].swarmSpeed, 3);
    ASSERT_EQ(first.bossSpawnList.size(), 2u);
    EXPECT_EQ(first.bossSpawnList[1].bossId, "A");
    EXPECT_TRUE(first.unrewardableWave);
    EXPECT_EQ(composite->chapterWaves[1].enemyGroups[0].enemyIds.At("b"), 2);

    WaveSystem waves{nullptr};
    // The wave system must count the multiplied spawns: 6 regular enemies, 10 in the swarm and 2
    // bosses make 18.
    EXPECT_EQ(waves.CalculateTotalEnemiesInWave(first), 18);
    EXPECT_EQ(waves.CalculateTotalEnemiesInWave(composite->chapterWaves[1]), 2);

    const auto* baked = composite->baseValuesConfiguration.Get();
    ASSERT_NE(baked, nullptr);
    // Tougher enemies multiply health and attack by 1.5: 10 becomes 15 and 4 becomes 6. The result
    // goes into a separate configuration, since writing to the chapter's own would make the factor
    // pile up with each rebuild.
    EXPECT_FLOAT_EQ(baked->baseEnemyHealthValues.At("a"), 15);
    EXPECT_FLOAT_EQ(baked->baseEnemyAttackValues.At("a"), 6);
    EXPECT_FLOAT_EQ(base->baseEnemyHealthValues.At("a"), 10) << "the chapter's own values stay";
    // The chapter's group still says 3, so the counts are multiplied on a copy as well.
    EXPECT_EQ(chapters[3]->chapterWaves[0].enemyGroups[0].enemyIds.At("a"), 3);
}

TEST_F(TrialFixture, EachWaveFightsAtItsOwnChaptersToughenedValues) {
    // The second chapter has its own, stronger "a" and the only "b"; the first lacks "b".
    auto secondBase = std::make_shared<BaseValuesConfiguration>();
    secondBase->baseEnemyHealthValues.Set("a", 40);
    secondBase->baseEnemyAttackValues.Set("a", 8);
    secondBase->baseEnemyHealthValues.Set("b", 20);
    secondBase->baseEnemyAttackValues.Set("b", 2);
    // This has to happen before the first composite is requested. The key does not change with the
    // base values, so a composite already built would be handed out again without them.
    chapters[4]->baseValuesConfiguration = secondBase;

    enemy_test::EnemyWorld world;
    auto composite = composer.GetTrialCompositeSpawnConfig();
    ASSERT_TRUE(composite);
    level::ChapterData chapter;
    // The service gets chapter 4 for both waves. Wave 1 can therefore reach the weaker "a" of
    // chapter 3 only through the per-wave callback.
    chapter.enemySpawnConfiguration = chapters[4];
    auto multipliers = std::make_shared<ChapterValueMultiplierConfiguration>();
    chapter.chapterValueMultiplierConfiguration = multipliers;
    auto waves = std::make_shared<FakeWaveSystem>();
    EnemyValueService values({waves, nullptr, nullptr, nullptr, nullptr, nullptr,
                              [this](int32_t wave) { return composer.GetWaveValues(wave); }});
    values.Inject(levelState);
    auto* enemy = world.Regular<EnemyBehaviourMelee>({0, 0, 0});
    struct Case {
        int32_t wave;
        const char* id;
        float attack, health;
    };
    // Every value carries the tougher trial's 1.5.
    const Case cases[] = {{1, "a", 6, 15}, {1, "b", 3, 30}, {2, "a", 12, 60}, {2, "b", 3, 30}};
    for (const Case& c : cases) {
        waves->currentWave = c.wave;
        auto [attack, health] = values.GetUpdatedEnemyData(chapter, *enemy, c.id);
        EXPECT_FLOAT_EQ(attack, c.attack) << c.wave << c.id;
        EXPECT_FLOAT_EQ(health, c.health) << c.wave << c.id;
    }
    // Waves are numbered from 1. Wave 2 comes from the second chapter, and wave 3 lies past the
    // end of the two-wave composite, which gives null.
    EXPECT_EQ(composer.GetWaveValues(2)->chapterId, "2-2");
    EXPECT_EQ(composer.GetWaveValues(3), nullptr);
    EXPECT_FLOAT_EQ(secondBase->baseEnemyHealthValues.At("a"), 40) << "the chapter's own values stay";
}

TEST_F(TrialFixture, CompositeIsReusedForItsKeyAndRebuiltForAnother) {
    auto first = composer.GetTrialCompositeSpawnConfig();
    // Compares pointers, so an equal but newly built composite would fail.
    EXPECT_EQ(composer.GetTrialCompositeSpawnConfig(), first);
    // Difficulty is part of the key, so this forces a rebuild. Difficulty 0 takes a single
    // chapter, hence one wave.
    levelState->levelRelatedData->currentTrialDifficulty = 0;
    auto easy = composer.GetTrialCompositeSpawnConfig();
    ASSERT_TRUE(easy);
    EXPECT_NE(easy, first);
    EXPECT_EQ(easy->chapterWaves.size(), 1u);
    chapters.clear();
    // Clearing the chapters alone would leave the key unchanged and the cached composite in use; a
    // new difficulty makes the composer look the chapters up again.
    levelState->levelRelatedData->currentTrialDifficulty = 2;
    EXPECT_EQ(composer.GetTrialCompositeSpawnConfig(), nullptr) << "no chapter with waves";
    composer.Inject(nullptr);
    EXPECT_EQ(composer.GetTrialCompositeSpawnConfig(), nullptr);
}

TEST_F(TrialFixture, SpawnMultipliersFollowTheRaidFlags) {
    elites = {"e"};
    LevelRelatedData& level = *levelState->levelRelatedData;
    chapters[3]->chapterWaves[0].enemyGroups[0] = Group({"a", "e"}, {2, 2});
    struct Case {
        bool triple, twice;
        int32_t plain, elite, swarm;
    };
    // Tripling touches elites only, and doubling touches everything. With both on, an elite gets 3
    // and not 6 times its count: 2 becomes 6. Swarms follow the doubling flag alone.
    const Case cases[] = {{true, false, 2, 6, 5}, {false, true, 4, 4, 10}, {true, true, 4, 6, 10}, {false, false, 2, 2, 5}};
    for (const Case& c : cases) {
        level.raidTripleEnemySpawning = c.triple;
        level.raidDoubleEnemySpawning = c.twice;
        // The reference points into the composite held by the composer. It is used only within
        // this pass, as the next pair of flags leads to another composite.
        const ChapterWaveData& wave = composer.GetTrialCompositeSpawnConfig()->chapterWaves[0];
        EXPECT_EQ(wave.enemyGroups[0].enemyIds.At("a"), c.plain) << c.triple << c.twice;
        EXPECT_EQ(wave.enemyGroups[0].enemyIds.At("e"), c.elite) << c.triple << c.twice;
        EXPECT_EQ(wave.swarmSpawnList[0].swarmSize, c.swarm) << c.triple << c.twice;
    }
    level.isTrial = false;
    EXPECT_EQ(composer.GetSpawnMultiplierForEnemyId("e", 3), 1);
}

// Each copy directly follows its original, so A, B becomes A, A, B, B and not A, B, A, B.
TEST_F(TrialFixture, DoubleBossesDoubleEachEntryInPlace) {
    chapters[3]->chapterWaves[0].bossSpawnList = {{"A", {}, {}}, {"B", {}, {}}};
    const auto& bosses = composer.GetTrialCompositeSpawnConfig()->chapterWaves[0].bossSpawnList;
    std::vector<std::string> ids;
    for (const auto& boss : bosses) ids.push_back(boss.bossId);
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "A", "B", "B"}));
}

TEST(TrialChapterLookup, FindsTheChaptersOwnConfiguration) {
    ChapterConfiguration chapters;
    auto configuration = std::make_shared<EnemySpawnConfiguration>();
    level::ChapterData data;
    data.enemySpawnConfiguration = configuration;
    chapters.chapters.Set("2-2", data);
    // Index 4 resolves to the id "2-2". An index whose id has no entry and a null chapter
    // configuration both give null.
    EXPECT_EQ(TrialSpawnComposer::GetChapterSpawnConfig(&chapters, 4), configuration.get());
    EXPECT_EQ(TrialSpawnComposer::GetChapterSpawnConfig(&chapters, 3), nullptr);
    EXPECT_EQ(TrialSpawnComposer::GetChapterSpawnConfig(nullptr, 4), nullptr);
}

}  // namespace
}  // namespace enemysys_test
