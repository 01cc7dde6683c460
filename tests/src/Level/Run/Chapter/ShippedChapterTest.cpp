/*
 * Loads the shipped configuration of chapter 1-1 and checks that its waves can be played. One test
 * reads only the configuration: the shape of the two waves and the base values for each enemy id.
 * The other takes the same ids through the bundle provider and the registry, then looks at the
 * loaded templates by kind. Ids link the three parts, so a renamed enemy has to change in the
 * waves, the value tables and the bundles together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "../../Enemies/System/EnemySystemFakes.h"
#include "ShippedContentWorld.h"
#include "support/FakeTimingService.h"

using namespace quorvex;

namespace quorvex::tests::ShippedChapterTest {

namespace {

// The first chapter is the one shipped to be played through: two waves, a swarm in the first and
// a boss in the second, every enemy with a bundle and baked base values.
struct ShippedChapterTest : ::testing::Test, shipped_test::ShippedContentWorld {
    // Destroyed before the inherited runtime, so the asset references it holds are let go first.
    level::ChapterData chapter;

    void SetUp() override {
        // The content root is set before the first load, since the configuration is looked up in
        // that content. A failed assertion in SetUp keeps the test body from running, so the tests
        // can dereference the chapter's spawn configuration unchecked.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
        ASSERT_FALSE(chapters.IsNull());
        ASSERT_TRUE(chapters->TryGetChapterById("1-1", chapter));
        ASSERT_FALSE(chapter.enemySpawnConfiguration.IsNull());
    }
    ~ShippedChapterTest() override {
        // The registry was built on the bundle service, so it is disposed first, while the service
        // it uses is still up.
        registry->Dispose();
        bundles->Dispose();
    }
};

TEST_F(ShippedChapterTest, TwoWavesWithASwarmAndABossAndValuesForEveryEnemy) {
    const EnemySpawnConfiguration& spawns = *chapter.enemySpawnConfiguration;
    ASSERT_EQ(spawns.chapterWaves.size(), 2u);
    const ChapterWaveData& first = spawns.chapterWaves[0];
    const ChapterWaveData& second = spawns.chapterWaves[1];
    EXPECT_FALSE(first.enemyGroups.empty());
    // The count is asserted rather than expected because the next line indexes element 0, which an
    // empty list does not have.
    ASSERT_EQ(first.swarmSpawnList.size(), 1u);
    EXPECT_GT(first.swarmSpawnList[0].swarmSize, 0);
    EXPECT_TRUE(first.bossSpawnList.empty());
    EXPECT_FALSE(second.enemyGroups.empty());
    ASSERT_EQ(second.bossSpawnList.size(), 1u);
    EXPECT_EQ(second.bossSpawnList[0].bossId, "bossrat");
    // A boss without steps refuses to start its behaviour.
    EXPECT_FALSE(second.bossSpawnList[0].bossData.bossBehaviourStates.empty());

    ASSERT_FALSE(spawns.baseValuesConfiguration.IsNull());
    const BaseValuesConfiguration& values = *spawns.baseValuesConfiguration;
    for (const std::string& id : EnemyTemplateRegistry::GetEnemies(spawns)) {
        // Each id starts from zero, and the value is compared only after the lookup has found it,
        // so a missing entry and a zero entry both fail.
        float health = 0, attack = 0;
        EXPECT_TRUE(values.baseEnemyHealthValues.TryGetValue(id, health) && health > 0) << id;
        EXPECT_TRUE(values.baseEnemyAttackValues.TryGetValue(id, attack) && attack > 0) << id;
    }
}

TEST_F(ShippedChapterTest, EveryEnemyOfTheWavesHasAShippedBundleThatLoadsAsItsKind) {
    const EnemySpawnConfiguration& spawns = *chapter.enemySpawnConfiguration;
    BuiltinAssetBundleProvider provider;
    for (const std::string& id : EnemyTemplateRegistry::GetEnemies(spawns))
        EXPECT_TRUE(provider.IsAvailable({id, AssetLocationGroup::ChapterAssets})) << id;

    auto load = registry->LoadEnemies(&spawns, 0, {});
    // The load may need frames to finish, so it gets up to 60 of them, one second of game time,
    // and the loop ends early once it is done.
    for (int i = 0; i < 60 && !load.IsCompleted(); ++i) runtime.Step(1.0 / 60);
    ASSERT_TRUE(load.IsCompleted());
    load.GetResult();
    for (const ChapterWaveData& wave : spawns.chapterWaves) {
        // A walker attacks through its timeline player with an attack for whatever element the map has.
        for (const EnemyGroupData& group : wave.enemyGroups)
            for (const std::string& id : group.enemyIds.Keys()) {
                EXPECT_TRUE(registry->IsLoaded(id)) << id;
                // The cast gives null both for a missing template and for one of another kind; the
                // assertion has to stop the test there, because the following lines dereference
                // the pointer.
                auto* walker = dynamic_cast<EnemyBehaviourRegular*>(registry->GetTemplate(id));
                ASSERT_NE(walker, nullptr) << id;
                EXPECT_NE(walker->_playableDirector.Get(), nullptr) << id;
                for (ElementType element : {ElementType::Plant, ElementType::Electricity, ElementType::Acid, ElementType::Fire}) {
                    RegularAnimationData animation;
                    EXPECT_TRUE(walker->_regularAnimationData.TryGetValue(element, animation) &&
                                !animation.attackAnimation.IsNull())
                        << id;
                }
            }
        for (const SwarmSpawnData& swarm : wave.swarmSpawnList) {
            EXPECT_TRUE(registry->IsLoaded(swarm.enemyId)) << swarm.enemyId;
            EXPECT_NE(dynamic_cast<EnemyBehaviourSwarm*>(registry->GetTemplate(swarm.enemyId)), nullptr) << swarm.enemyId;
        }
        // A boss is destroyed, not pooled, when it dies: the wave waits for that.
        for (const BossSpawnData& boss : wave.bossSpawnList) {
            auto* behaviour = dynamic_cast<EnemyBehaviourBoss*>(registry->GetTemplate(boss.bossId));
            ASSERT_NE(behaviour, nullptr) << boss.bossId;
            EXPECT_EQ(behaviour->GetEnemyType(), EnemyType::Boss);
            EXPECT_NE(behaviour->_playableDirector.Get(), nullptr);
        }
    }
}

}  // namespace

}  // namespace quorvex::tests::ShippedChapterTest
