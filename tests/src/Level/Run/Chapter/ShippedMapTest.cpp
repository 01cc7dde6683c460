/*
 * Checks that the ids linking the shipped chapters, enemies, powerups and weapons resolve across
 * their separate assets. The first test walks a table of expected chapters in index order, checks
 * each one's waves, boss, base values and intros, and loads its enemies through one registry kept
 * for the whole walk. It carries totals and health forward to compare a chapter with the one
 * before it in the same map. The second reads only configuration: offered powerups, rules and
 * weapons must point at entries that exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "DataSource/Remote/DataX/EnemyBaseValuesScriptableSource.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/EnemyIntroConfiguration.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Level/Enemies/System/EnemySpawnRules.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "App/Scopes/QuorvexConfiguration.h"
#include "App/Scopes/QuorvexScopeConfiguration.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "../../Enemies/System/EnemySystemFakes.h"
#include "ShippedContentWorld.h"
#include "support/FakeTimingService.h"

using namespace quorvex;

namespace quorvex::tests::ShippedMapTest {

namespace {

// The shipped maps: the chapters of a map grow longer and harder, and each ends with a boss; the
// first map's each with its own, the later maps' with the other bosses before the golem at each
// map's end, in fights of their own. The staple is an enemy of every chapter of the map, tougher
// from chapter to chapter.
struct ShippedChapter {
    const char* id;
    size_t waves;
    const char* boss;
    // Enemy id whose base health has to rise strictly from one chapter to the next within a map.
    const char* staple;
};
// A row's position is the chapter's zero-based index, so rows must stay in the shipped order,
// three to a map: row 3 is 2-1, the start of the second map.
const ShippedChapter kMap[] = {
    {"1-1", 2, "bossrat", "zombiebasic"},  {"1-2", 5, "bossgoo", "zombiebasic"},
    {"1-3", 6, "bossgladiatorboar", "zombiebasic"},
    {"2-1", 11, "bossgoo", "slime"},       {"2-2", 12, "bossgladiatorboar", "slime"}, {"2-3", 13, "golem_boss", "slime"},
    {"3-1", 12, "bossrat", "slime"},       {"3-2", 13, "bossgoo", "slime"},           {"3-3", 14, "golem_boss", "slime"},
};
constexpr int32_t kChaptersPerMap = 3;

// Adds the counts of all groups and the sizes of all swarms, leaving bosses out. A group of 3 and
// 2 with a swarm of 10 counts as 15.
int EnemiesOf(const ChapterWaveData& wave) {
    int count = 0;
    for (const EnemyGroupData& group : wave.enemyGroups)
        for (int32_t n : group.enemyIds.Values()) count += n;
    for (const SwarmSpawnData& swarm : wave.swarmSpawnList) count += swarm.swarmSize;
    return count;
}

struct ShippedMapTest : ::testing::Test, shipped_test::ShippedContentWorld {
    platform::ObjectRef<QuorvexScopeConfiguration> scope;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        scope = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
        // These assertions end SetUp and keep the test body from running, so the tests may
        // dereference both configurations.
        ASSERT_FALSE(scope.IsNull());
        ASSERT_FALSE(scope->chapterConfiguration.IsNull());
        ASSERT_FALSE(scope->quorvexConfiguration.IsNull());
    }
    ~ShippedMapTest() override {
        registry->Dispose();
        bundles->Dispose();
    }
};

TEST_F(ShippedMapTest, EachChapterLoadsItsWavesEnemiesAndBossThroughTheLevelsLoaders) {
    const ChapterConfiguration& chapters = *scope->chapterConfiguration;
    ASSERT_EQ(chapters.GetMapChapterIdsOneBased(1), (std::vector<std::string>{"1-1", "1-2", "1-3"}));
    ASSERT_EQ(chapters.GetMapChapterIdsOneBased(2), (std::vector<std::string>{"2-1", "2-2", "2-3"}));
    ASSERT_EQ(chapters.GetMapChapterIdsOneBased(3), (std::vector<std::string>{"3-1", "3-2", "3-3"}));
    ASSERT_EQ(chapters.GetMapChaptersOneBased(1).size(), 3u);
    const RangedEnemyConfiguration* ranged = scope->rangedEnemyConfiguration.Get();
    ASSERT_FALSE(scope->enemyIntroConfiguration.IsNull());
    const auto& intros = scope->enemyIntroConfiguration->enemyIntroDic;
    BuiltinAssetBundleProvider provider;
    auto economy = platform::BuiltinAssets::Load<EnemyBaseValuesScriptableSource>("DataX/EnemyBaseValuesScriptableSource");
    ASSERT_FALSE(economy.IsNull());

    int previousTotal = 0;
    float previousZombieHealth = 0;
    // Gathers boss ids over all maps, as the later maps bring earlier bosses back; the set after
    // it covers only the first map, where a repeat is a failure.
    std::set<std::string> bosses;
    std::set<std::string> firstMapBosses;
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kMap)); ++index) {
        const ShippedChapter& expected = kMap[index];
        SCOPED_TRACE(expected.id);
        // At indices 0, 3 and 6 a new map starts and the comparison begins afresh, so 2-1 is not
        // held against 1-3, and the first chapter of a map only has to exceed zero.
        if (index % kChaptersPerMap == 0) {
            previousTotal = 0;
            previousZombieHealth = 0;
        }
        ASSERT_EQ(chapters.GetChapterIdFromZeroBasedIndex(index), expected.id);
        level::ChapterData chapter;
        ASSERT_TRUE(chapters.TryGetChapterByZeroBasedIndex(index, chapter));
        ASSERT_FALSE(chapter.enemySpawnConfiguration.IsNull());
        // The first map's forest background is endless: it has no border marks for a bounded level.
        if (index < kChaptersPerMap) {
            EXPECT_EQ(chapter.levelType, LevelType::Infinite);
        }
        EXPECT_FALSE(chapter.patrolConfiguration.IsNull());
        EXPECT_FALSE(chapter.chapterValueMultiplierConfiguration.IsNull());
        EXPECT_FALSE(chapter.chapterPickupDropChestConfiguration.IsNull());
        EXPECT_FALSE(chapter.levelRewardConfiguration.IsNull());

        const EnemySpawnConfiguration& spawns = *chapter.enemySpawnConfiguration;
        EXPECT_EQ(spawns.chapterId, expected.id);
        ASSERT_EQ(spawns.chapterWaves.size(), expected.waves);
        // Covers every wave but the last: with 2 waves only w = 0. Writing w + 1 < size avoids the
        // wrap-around that size - 1 would have for an empty list.
        for (size_t w = 0; w + 1 < spawns.chapterWaves.size(); ++w) {
            EXPECT_TRUE(spawns.chapterWaves[w].bossSpawnList.empty()) << "wave " << w + 1;
            EXPECT_GT(EnemiesOf(spawns.chapterWaves[w]), 0) << "wave " << w + 1;
        }
        const ChapterWaveData& last = spawns.chapterWaves.back();
        ASSERT_EQ(last.bossSpawnList.size(), 1u);
        EXPECT_EQ(last.bossSpawnList[0].bossId, expected.boss);
        const BossData& boss = last.bossSpawnList[0].bossData;
        EXPECT_FALSE(boss.bossBehaviourStates.empty());
        // The ids are needed before the boss's steps are checked, since a spawning step may only
        // name one of them.
        const std::vector<std::string> enemies = EnemyTemplateRegistry::GetEnemies(spawns);
        for (const BossBehaviourData& state : boss.bossBehaviourStates) {
            // A ranged step without attacks fails the fight; minions come from the chapter's own templates.
            if (state.bossBehaviourState == BossBehaviourState::RangedAttack) {
                EXPECT_FALSE(boss.rangedAttackData.empty());
            }
            if (state.bossBehaviourState == BossBehaviourState::EnemySpawning) {
                EXPECT_NE(std::find(enemies.begin(), enemies.end(), state.enemySpawnId), enemies.end()) << state.enemySpawnId;
                EXPECT_GT(state.maxEnemiesSpawn, 0);
            }
        }
        // Has to come before the enemy loop below, which skips the template checks for ids found
        // in this set.
        bosses.insert(last.bossSpawnList[0].bossId);
        if (index < kChaptersPerMap) {
            // insert reports false in second when the id is already there, which is how a repeated
            // boss shows.
            EXPECT_TRUE(firstMapBosses.insert(last.bossSpawnList[0].bossId).second) << "a boss of its own";
        }

        int total = 0;
        for (const ChapterWaveData& wave : spawns.chapterWaves) total += EnemiesOf(wave);
        EXPECT_GT(total, previousTotal) << "a later chapter brings more enemies";
        previousTotal = total;

        ASSERT_FALSE(spawns.baseValuesConfiguration.IsNull());
        const BaseValuesConfiguration& values = *spawns.baseValuesConfiguration;
        float zombieHealth = 0;
        ASSERT_TRUE(values.baseEnemyHealthValues.TryGetValue(expected.staple, zombieHealth));
        EXPECT_GT(zombieHealth, previousZombieHealth) << "the same enemy is tougher later";
        previousZombieHealth = zombieHealth;

        // The same registry serves every chapter, with no dispose between loads. Each load gets up
        // to 120 frames, two seconds of game time, to finish.
        auto load = registry->LoadEnemies(&spawns, index, {});
        for (int i = 0; i < 120 && !load.IsCompleted(); ++i) runtime.Step(1.0 / 60);
        ASSERT_TRUE(load.IsCompleted());
        load.GetResult();
        // Pulling the economy from the built-in tables changes nothing in this map.
        const BaseValuesData pulled = economy->GetData(expected.id);
        ASSERT_TRUE(pulled.BaseEnemyHealthValues && pulled.BaseEnemyAttackValues);
        for (const std::string& id : EnemyTemplateRegistry::GetEnemies(spawns)) {
            SCOPED_TRACE(id);
            float health = 0, attack = 0;
            EXPECT_TRUE(values.baseEnemyHealthValues.TryGetValue(id, health) && health > 0);
            EXPECT_TRUE(values.baseEnemyAttackValues.TryGetValue(id, attack) && attack > 0);
            // An id absent from the pulled table stands as -1, which can match neither a shipped
            // health above zero nor the 0 left by a failed lookup, so absence is reported as a
            // mismatch and at() is not reached to throw. The comparison is exact, with no
            // tolerance.
            EXPECT_EQ(pulled.BaseEnemyHealthValues->count(id) ? pulled.BaseEnemyHealthValues->at(id) : -1.0f, health);
            EXPECT_EQ(pulled.BaseEnemyAttackValues->count(id) ? pulled.BaseEnemyAttackValues->at(id) : -1.0f, attack);
            EXPECT_TRUE(provider.IsAvailable({id, AssetLocationGroup::ChapterAssets}));
            // A first meeting is introduced in the chapter's element.
            EXPECT_TRUE(intros.ContainsKey(id) && intros.At(id).enemyDataByElement.ContainsKey(chapter.elementType));
            // A boss's behaviour comes with the boss bundles; every other enemy must be a template now.
            if (bosses.count(id)) continue;
            // Reached only by ids that are not among the bosses so far; the value, bundle and
            // intro checks above hold for bosses as well.
            EnemyBehaviourBase* enemy = registry->GetTemplate(id);
            ASSERT_NE(enemy, nullptr);
            if (dynamic_cast<EnemyBehaviourRange*>(enemy)) {
                EXPECT_NE(EnemySpawnRules::FindRangedData(ranged, id), nullptr);
            }
            // The suffix of the id and the type of the template have to agree, in this direction
            // only: an elite without the suffix passes.
            if (id.ends_with("_elite")) {
                EXPECT_EQ(enemy->GetEnemyType(), EnemyType::Elite);
            }
        }
        for (const ChapterWaveData& wave : spawns.chapterWaves)
            for (const SwarmSpawnData& swarm : wave.swarmSpawnList)
                EXPECT_NE(dynamic_cast<EnemyBehaviourSwarm*>(registry->GetTemplate(swarm.enemyId)), nullptr) << swarm.enemyId;
    }
}

TEST_F(ShippedMapTest, EveryOfferedPowerupAndEveryWeaponResolvesToShippedData) {
    const QuorvexConfiguration& level = *scope->quorvexConfiguration;
    ASSERT_FALSE(level.powerupConfiguration.IsNull());
    ASSERT_FALSE(level.powerupSystemConfiguration.IsNull());
    ASSERT_FALSE(level.weaponSystemConfiguration.IsNull());
    const PowerupConfiguration& powerups = *level.powerupConfiguration;
    const PowerupSystemConfiguration& effects = *level.powerupSystemConfiguration;

    const auto defined = [&](PowerupId id) { return powerups.powerupDefinitionsDict.ContainsKey(id); };
    const auto& offered = powerups.powerupChapterRequirements;
    // Counts what is on offer in each of the first three chapters, cumulatively: a requirement of
    // 1 adds to chapters 1 and 2 but not to 0.
    std::vector<size_t> offeredByChapter(3, 0);
    // Keys and values are parallel, so one i gives a powerup and the chapter index it is offered
    // from.
    for (size_t i = 0; i < offered.Keys().size(); ++i) {
        const PowerupId id = offered.Keys()[i];
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_TRUE(defined(id));
        // The comparison below relies on the order of the enumerators: Health and those after it
        // are exempt, so where a new id goes in the enum decides whether it is checked.
        const int32_t id32 = static_cast<int32_t>(id);
        // The weapon, coin and health cards are built by the offer itself; the rest need an effect or a bonus.
        if (id32 < static_cast<int32_t>(PowerupId::Health)) {
            EXPECT_TRUE(effects.powerupsDict.ContainsKey(id) || effects.passivePowerupsDict.ContainsKey(id));
        }
        for (int32_t chapter = 0; chapter < 3; ++chapter)
            if (offered.Values()[i] <= chapter) ++offeredByChapter[static_cast<size_t>(chapter)];
    }
    EXPECT_GT(offeredByChapter[0], 3u) << "the first chapter has a choice";
    EXPECT_LT(offeredByChapter[0], offeredByChapter[2]) << "later chapters unlock more";
    for (const RuleData& rule : powerups.powerupRulesDict.Values()) {
        EXPECT_TRUE(defined(rule.activePowerupId)) << static_cast<int>(rule.activePowerupId);
        EXPECT_TRUE(defined(rule.passivePowerupId)) << static_cast<int>(rule.passivePowerupId);
    }

    const WeaponSystemConfiguration& weapons = *level.weaponSystemConfiguration;
    // Also makes sure that the loop over ranged weapons has something to check.
    ASSERT_TRUE(weapons.rangedWeaponsDict.ContainsKey("handgun")) << "the shipped starting gear";
    for (const RangedWeaponConfigurationData& weapon : weapons.rangedWeaponsDict.Values()) {
        // Each weapon needs at least one rarity and each rarity at least one set of parameters; an
        // empty rarity table would otherwise go unnoticed, as the loop over it would simply not
        // run.
        EXPECT_FALSE(weapon.rangedWeaponsDict.Values().empty());
        for (const RangedWeapon& rarity : weapon.rangedWeaponsDict.Values()) EXPECT_FALSE(rarity.weaponParameters.Values().empty());
        EXPECT_TRUE(effects.passivePowerupsDict.ContainsKey(weapon.passivePowerupId));
    }
    // Without this an empty melee table would pass, since the loop after it would check nothing.
    ASSERT_FALSE(weapons.meleeWeaponsDict.Values().empty());
    for (const MeleeWeaponConfigurationData& weapon : weapons.meleeWeaponsDict.Values()) {
        EXPECT_FALSE(weapon.meleeWeaponsDict.Values().empty());
        for (const MeleeWeapon& rarity : weapon.meleeWeaponsDict.Values()) EXPECT_FALSE(rarity.weaponParameters.Values().empty());
        EXPECT_TRUE(effects.passivePowerupsDict.ContainsKey(weapon.passivePowerupId));
    }
}

}  // namespace

}  // namespace quorvex::tests::ShippedMapTest
