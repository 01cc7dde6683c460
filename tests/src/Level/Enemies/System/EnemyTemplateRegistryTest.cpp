/*
 * Exercises the registry that loads enemy templates from bundles, using shipped content and a real
 * bundle service on a stepped runtime. Each test starts a load, steps the runtime until the task
 * ends and then asks the registry whether the id is loaded, failed or neither. The task's own
 * result tells only whether the load was cancelled, so success and failure are read from the
 * registry's queries. The last test also covers how the ids to load are gathered from a wave
 * configuration.
 */
#include "Level/Enemies/System/EnemyTemplateRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "EnemySystemFakes.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

namespace enemysys_test {
namespace {

using namespace quorvex;
using platform::AssetBundle;
using platform::ObjectRef;

struct RegistryFixture : ::testing::Test {
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    // Given to the registry alone. The bundle service gets a separate one below, so the names
    // recorded here are just the registry's own measurements.
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<BrokenCache> cache = std::make_shared<BrokenCache>();
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(), cache,
        std::make_shared<NoRemote>());
    // Plays the part of the owning system's lifetime. It must stay declared above the registry,
    // whose initialiser takes a token from it.
    platform::CancellationTokenSource system;
    std::shared_ptr<EnemyTemplateRegistry> registry =
        std::make_shared<EnemyTemplateRegistry>(bundles, timing, system.Token());

    ~RegistryFixture() override {
        // The registry is disposed before the bundle service it loads from.
        registry->Dispose();
        bundles->Dispose();
    }

    template <typename T>
    T Run(platform::Task<T> task) {
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) runtime.Step(1.0 / 60);
        // An ASSERT cannot be used here because it returns without a value, and this function must
        // return a T. The limit of 30 steps is half a second of game time.
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    void RunVoid(platform::Task<> task) {
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) runtime.Step(1.0 / 60);
        // On a timeout this leaves only the helper: the calling test is marked failed but goes on
        // with its next line.
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
};

TEST_F(RegistryFixture, LoadsTheShippedEnemyTemplateOnce) {
    // False means the load was not cancelled. It does not mean success, which is why the template
    // itself is checked next.
    EXPECT_FALSE(Run(registry->TryLoadEnemyAsset("zombiebasic", 0, {})));
    EnemyBehaviourBase* enemy = registry->GetTemplate("zombiebasic");
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(dynamic_cast<EnemyBehaviourMelee*>(enemy), nullptr);
    EXPECT_EQ(enemy->gameObject()->name, "zombiebasic");
    EXPECT_FALSE(Run(registry->TryLoadEnemyAsset("zombiebasic", 0, {}))) << "already loaded";
    // The exact list also proves that the second call started no new load, since it would have
    // added its names here.
    EXPECT_EQ(timing->started, (std::vector<std::string>{"EnemySystem/Load enemy with ID: zombiebasic",
                                                         "EnemySystem/Load enemy asset from bundle: zombiebasic"}));
    EXPECT_EQ(timing->ended.size(), 2u);
    EXPECT_FALSE(registry->HasFailedToLoad("zombiebasic"));
}

TEST_F(RegistryFixture, TemplatesThatNeverLoadAreMarkedFailed) {
    GameLoggerCapture log;
    // Listing the id in the cache lets it get as far as the load itself, which then fails, unlike
    // "missing", which is not found at all.
    cache->names = {"broken"};
    struct Case {
        const char* id;
        const char* why;
    };
    const Case cases[] = {{"missing", "not on the device"},
                          {"broken", "the load fails"},
                          {"forest_endless_quorvex", "the bundle holds no enemy"},
                          {"../zombiebasic", "a path in the id"},
                          {"dog.prefab", "a dot"},
                          {"", "empty"}};
    for (const Case& c : cases) {
        (void)Run(registry->TryLoadEnemyAsset(c.id, 0, {}));
        EXPECT_TRUE(registry->HasFailedToLoad(c.id)) << c.why;
        EXPECT_FALSE(registry->IsLoaded(c.id)) << c.why;
    }
    EXPECT_TRUE(log.Contains("[EnemySystem] Failed loading broken"));
    // Asking for a template that is not there gives null and writes the error checked on the next
    // line, so this call has to come first.
    EXPECT_EQ(registry->GetTemplate("../zombiebasic"), nullptr);
    EXPECT_TRUE(log.Contains("[EnemySystem] Enemy ID ../zombiebasic not found in loaded enemies!"));
    // Underscores, hyphens and digits are accepted, so the id check refuses paths and dots without
    // refusing ordinary names.
    EXPECT_TRUE(EnemyTemplateRegistry::IsValidEnemyId("slime_elite-2"));
}

TEST_F(RegistryFixture, SystemDisposalEndsAWaitingLoad) {
    auto load = registry->TryLoadEnemyAsset("dog", 0, {});
    // No step runs between the start and the cancel, so the load is still waiting when the token
    // fires.
    system.Cancel();
    EXPECT_TRUE(Run(std::move(load)));
    EXPECT_FALSE(registry->IsLoaded("dog"));
    EXPECT_FALSE(registry->HasFailedToLoad("dog")) << "a cancelled load may be tried again";
}

TEST_F(RegistryFixture, LoadsEveryEnemyOfTheConfigurationInFirstSeenOrder) {
    EnemySpawnConfiguration configuration;
    ChapterWaveData wave;
    EnemyGroupData group;
    // "dog" turns up as a group member, again as a swarm and once more when the wave is repeated,
    // yet it is expected once, at its first place. "bossrat" comes from the boss list and so
    // follows the group enemies.
    group.enemyIds.Set("dog", 2);
    group.enemyIds.Set("zombiebasic", 1);
    wave.enemyGroups.push_back(group);
    SwarmSpawnData swarm;
    swarm.enemyId = "dog";
    wave.swarmSpawnList.push_back(swarm);
    wave.bossSpawnList.push_back({"bossrat", {}, {}});
    configuration.chapterWaves.push_back(wave);
    configuration.chapterWaves.push_back(wave);
    EXPECT_EQ(EnemyTemplateRegistry::GetEnemies(configuration),
              (std::vector<std::string>{"dog", "zombiebasic", "bossrat"}));
    // The registry gets a pointer to a local configuration, which stays valid because the load is
    // waited for before the test ends.
    RunVoid(registry->LoadEnemies(&configuration, 0, {}));
    EXPECT_TRUE(registry->IsLoaded("dog"));
    EXPECT_TRUE(registry->IsLoaded("zombiebasic"));
    EXPECT_TRUE(registry->IsLoaded("bossrat"));
}

}  // namespace
}  // namespace enemysys_test
