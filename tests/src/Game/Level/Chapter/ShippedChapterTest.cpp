/*
 * Checks the content of chapter "1-1" as it is shipped, so that a broken spawn setup, a missing
 * base value or an absent enemy bundle shows up in a test. The fixture loads the chapter
 * configuration and builds an enemy registry over a bundle service backed by the built-in assets.
 * The first test reads the data alone; the second loads the enemies and steps the runtime until
 * the registry has their templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Game/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Game/Enemies/EnemySpawnConfiguration.h"
#include "Game/Enemies/System/EnemyTemplateRegistry.h"
#include "Game/Level/Chapter/ChapterConfiguration.h"
#include "../../Enemies/System/EnemySystemFakes.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace {

// The first chapter is the one shipped to be played through: two waves, a swarm in the first and
// a boss in the second, every enemy with a bundle and baked base values.
struct ShippedChapterTest : ::testing::Test {
    // Declared first, so it is built before the services below and destroyed after them.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    // The cache and the remote provider are test fakes, which leaves the built-in provider as the
    // one real source of bundles.
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(),
        std::make_shared<enemysys_test::BrokenCache>(), std::make_shared<enemysys_test::NoRemote>());
    // Must stay above the registry, whose initialiser takes a token from it.
    platform::CancellationTokenSource system;
    std::shared_ptr<EnemyTemplateRegistry> registry =
        std::make_shared<EnemyTemplateRegistry>(bundles, std::make_shared<support::FakeTimingService>(), system.Token());
    level::ChapterData chapter;

    // The content root is set before the load that relies on it. A failed assertion here keeps the
    // test body from running, so the tests can use the chapter and its spawn configuration without
    // checking them again.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
        ASSERT_FALSE(chapters.IsNull());
        ASSERT_TRUE(chapters->TryGetChapterById("1-1", chapter));
        ASSERT_FALSE(chapter.enemySpawnConfiguration.IsNull());
    }
    // The registry was built over the bundle service, so it is disposed first, while that service
    // still works.
    ~ShippedChapterTest() override {
        registry->Dispose();
        bundles->Dispose();
    }
};

TEST_F(ShippedChapterTest, TwoWavesWithASwarmAndABossAndValuesForEveryEnemy) {
    const EnemySpawnConfiguration& spawns = *chapter.enemySpawnConfiguration;
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(spawns.chapterWaves.size(), 2u);
    const ChapterWaveData& first = spawns.chapterWaves[0];
    const ChapterWaveData& second = spawns.chapterWaves[1];
    EXPECT_FALSE(first.enemyGroups.empty());
    ASSERT_EQ(first.swarmSpawnList.size(), 1u);
    EXPECT_GT(first.swarmSpawnList[0].swarmSize, 0);
    EXPECT_TRUE(first.bossSpawnList.empty());
    EXPECT_FALSE(second.enemyGroups.empty());
    ASSERT_EQ(second.bossSpawnList.size(), 1u);
    EXPECT_EQ(second.bossSpawnList[0].bossId, "bossrat");

    ASSERT_FALSE(spawns.baseValuesConfiguration.IsNull());
    const BaseValuesConfiguration& values = *spawns.baseValuesConfiguration;
    for (const std::string& id : EnemyTemplateRegistry::GetEnemies(spawns)) {
        // Starting from zero and testing both conditions makes a missing id fail as well as an
        // entry whose value is zero or less.
        float health = 0, attack = 0;
        EXPECT_TRUE(values.baseEnemyHealthValues.TryGetValue(id, health) && health > 0) << id;
        EXPECT_TRUE(values.baseEnemyAttackValues.TryGetValue(id, attack) && attack > 0) << id;
    }
}

TEST_F(ShippedChapterTest, EveryEnemyOfTheWavesHasAShippedBundleAndTheOthersThanTheBossLoad) {
    const EnemySpawnConfiguration& spawns = *chapter.enemySpawnConfiguration;
    BuiltinAssetBundleProvider provider;
    // Asks about availability only and loads nothing, so the boss is covered here although its
    // behaviour is not checked below.
    for (const std::string& id : EnemyTemplateRegistry::GetEnemies(spawns))
        EXPECT_TRUE(provider.IsAvailable({id, AssetLocationGroup::ChapterAssets})) << id;

    auto load = registry->LoadEnemies(&spawns, 0, {});
    // Loading advances as the runtime steps. Sixty steps of 1/60 second allow one simulated
    // second, so a load that hangs fails the assertion instead of blocking the run.
    for (int i = 0; i < 60 && !load.IsCompleted(); ++i) runtime.Step(1.0 / 60);
    ASSERT_TRUE(load.IsCompleted());
    // A task that failed also counts as completed, so the result is asked for before the templates
    // are examined.
    load.GetResult();
    // The boss's behaviour comes with its own bundle; the timeline's enemies must be playable now.
    for (const ChapterWaveData& wave : spawns.chapterWaves) {
        for (const EnemyGroupData& group : wave.enemyGroups)
            for (const std::string& id : group.enemyIds.Keys()) {
                EXPECT_TRUE(registry->IsLoaded(id)) << id;
                EXPECT_NE(registry->GetTemplate(id), nullptr) << id;
            }
        for (const SwarmSpawnData& swarm : wave.swarmSpawnList) {
            EXPECT_TRUE(registry->IsLoaded(swarm.enemyId)) << swarm.enemyId;
            ASSERT_NE(registry->GetTemplate(swarm.enemyId), nullptr);
            // A loaded template isn't enough for a swarm: it must carry the swarm behaviour, and
            // an ordinary enemy's template would give null here.
            EXPECT_NE(dynamic_cast<EnemyBehaviourSwarm*>(registry->GetTemplate(swarm.enemyId)), nullptr) << swarm.enemyId;
        }
    }
}

}  // namespace
