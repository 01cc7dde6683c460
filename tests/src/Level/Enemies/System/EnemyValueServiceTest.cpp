/*
 * Tests the service that works out an enemy's attack and health and decides what it drops when it
 * dies. The fixture wires the service to fakes and small tables with round numbers, so each
 * expected value is a base value times one wave factor. Tests then change those shared objects and
 * call the service again, mostly without rebuilding it, because it reads them at the time of the
 * call. Loot tests make chance repeatable by searching for a seed whose first draws fall where
 * wanted and seeding the generator with it just before the roll.
 */
#include "Level/Enemies/System/EnemyValueService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"

#include "../EnemyWorld.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "EnemySystemFakes.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourExploder.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeDataSource.h"

namespace enemysys_test {
namespace {

using enemy_test::EnemyWorld;
using Table = platform::SerializableDictionary<BakedDropType, float>;

// The first seed whose first draw of value() satisfies the test.
int32_t SeedWhere(const std::function<bool(float first, float second)>& wanted) {
    // The search itself reseeds and draws, so a caller must seed again with the result before the
    // code under test runs. When none of the 99,999 seeds fits, the test is marked failed and 1 is
    // returned so that it can run on.
    for (int32_t seed = 1; seed < 100000; ++seed) {
        platform::Random::InitState(seed);
        // Two separate statements fix the order of the draws; as arguments of one call they could
        // be evaluated in either order.
        const float first = platform::Random::value();
        const float second = platform::Random::value();
        if (wanted(first, second)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

std::shared_ptr<LevelState> MakeLevelState() {
    return std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                                        std::make_shared<PowerupRelatedData>());
}

struct ValueFixture : ::testing::Test {
    EnemyWorld world;
    std::shared_ptr<FakeWaveSystem> waves = std::make_shared<FakeWaveSystem>();
    std::shared_ptr<fakes::PlayerDropSystem> drops = std::make_shared<fakes::PlayerDropSystem>();
    std::shared_ptr<LevelUpRecorder> powerups = std::make_shared<LevelUpRecorder>();
    // Level 0 keeps the skill-dependent features locked until a test raises the number through
    // this shared object.
    std::shared_ptr<FakeBigSkill> bigSkill = std::make_shared<FakeBigSkill>(0);
    std::shared_ptr<fakes::DataTable<int32_t, GameGlobalData>> global =
        std::make_shared<fakes::DataTable<int32_t, GameGlobalData>>();
    std::shared_ptr<fakes::DataTable<std::string, BaseValuesData>> remote =
        std::make_shared<fakes::DataTable<std::string, BaseValuesData>>();
    std::shared_ptr<LevelState> levelState = MakeLevelState();
    std::shared_ptr<EnemySpawnConfiguration> configuration = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<BaseValuesConfiguration> baked = std::make_shared<BaseValuesConfiguration>();
    std::shared_ptr<ChapterValueMultiplierConfiguration> multipliers =
        std::make_shared<ChapterValueMultiplierConfiguration>();
    // Null until a test sets it.
    std::shared_ptr<EnemySpawnConfiguration> trial;
    level::ChapterData chapter;
    std::unique_ptr<EnemyValueService> service;

    ValueFixture() {
        global->rows[0] = GameGlobalData{};
        configuration->chapterId = "1-1";
        configuration->baseValuesConfiguration = baked;
        baked->baseEnemyHealthValues.Set("a", 10);
        baked->baseEnemyAttackValues.Set("a", 4);
        // Each pair is health factor first, then attack factor. GetUpdatedEnemyData returns them
        // the other way round, attack first, so take care when adding cases.
        multipliers->meleeWaveThresholds.Set(5, {1.2f, 1.1f});
        multipliers->meleeWaveThresholds.Set(10, {1.5f, 1.3f});
        multipliers->rangeWaveThresholds.Set(1, {2.0f, 3.0f});
        multipliers->eliteWaveThresholds.Set(1, {4.0f, 5.0f});
        chapter.enemySpawnConfiguration = configuration;
        chapter.chapterValueMultiplierConfiguration = multipliers;
        Make(bigSkill);
    }

    // Replaces the service with one that uses the given handler. The new service knows no level
    // state, so it has to be injected again here.
    void Make(EnemyValueService::BigSkillHandler handler) {
        // The last entry reads the trial member on each call instead of capturing its value, so a
        // test can set the trial after the service is built. Its index argument is ignored.
        service = std::make_unique<EnemyValueService>(EnemyValueService::Dependencies{
            waves, drops, powerups, std::move(handler), global, remote,
            [this](int32_t) -> const EnemySpawnConfiguration* { return trial.get(); }});
        service->Inject(levelState);
    }

    // Makes a melee enemy and overwrites its type and loot table, so with another type it also
    // yields an elite. The position is what the loot test expects the drop to carry.
    EnemyBehaviourRegular* Basic(Table table, EnemyType type = EnemyType::Basic) {
        auto* enemy = world.Regular<EnemyBehaviourMelee>({1.5f, -2, 0});
        enemy->_enemyType = type;
        enemy->_glomiteDropChances = std::move(table);
        return enemy;
    }
};

TEST_F(ValueFixture, ScalesBakedBaseValuesByTheEnemysWaveMultiplier) {
    // Wave 12 has passed both melee thresholds, 5 and 10. The higher one applies alone: attack 4 *
    // 1.3 = 5.2 and health 10 * 1.5 = 15, with no stacking of 1.1 and 1.2.
    waves->currentWave = 12;
    auto* melee = world.Regular<EnemyBehaviourMelee>({0, 0, 0});
    auto [attack, health] = service->GetUpdatedEnemyData(chapter, *melee, "a");
    EXPECT_FLOAT_EQ(attack, 4 * 1.3f);
    EXPECT_FLOAT_EQ(health, 10 * 1.5f);

    struct Case {
        EnemyBehaviourBase* enemy;
        EnemyType type;
        float attack, health;
    };
    // The ranged row gives attack 4 * 3 = 12 and health 10 * 2 = 20. Both elite rows give 4 * 5 =
    // 20 and 10 * 4 = 40, so the elite type outranks the melee or ranged class. The last two rows
    // have no matching table and keep the base values.
    const Case cases[] = {
        {world.Regular<EnemyBehaviourRange>({0, 0, 0}), EnemyType::Basic, 12, 20},
        {world.Regular<EnemyBehaviourMelee>({0, 0, 0}), EnemyType::Elite, 20, 40},
        {world.Regular<EnemyBehaviourRange>({0, 0, 0}), EnemyType::Elite, 20, 40},
        // A basic exploder is neither melee nor ranged.
        {world.Regular<EnemyBehaviourExploder>({0, 0, 0}), EnemyType::Basic, 4, 10},
        {world.Regular<EnemyBehaviourMelee>({0, 0, 0}), EnemyType::Swarm, 4, 10},
    };
    // The ranged and elite entries start at 1, so this also shows that a threshold counts as
    // reached on its own wave.
    waves->currentWave = 1;
    for (const Case& c : cases) {
        c.enemy->_enemyType = c.type;
        auto [a, h] = service->GetUpdatedEnemyData(chapter, *c.enemy, "a");
        EXPECT_FLOAT_EQ(a, c.attack) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(h, c.health) << static_cast<int>(c.type);
    }
}

TEST_F(ValueFixture, RemoteBaseValuesWinWhenSwitchedOnAndPresent) {
    auto* melee = world.Regular<EnemyBehaviourMelee>({0, 0, 0});
    BaseValuesData values;
    values.BaseEnemyHealthValues = std::map<std::string, float>{{"a", 50}};
    // The remote row is keyed by the configuration's chapterId. It carries health only, which sets
    // up the missing attack below.
    remote->rows["1-1"] = values;
    EXPECT_FLOAT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a").second, 10 * 1.2f) << "switch off: baked";

    // The service shares this table, so the switch takes effect on the next call.
    global->rows[0].shouldPullEconomyFromRemote = true;
    auto [attack, health] = service->GetUpdatedEnemyData(chapter, *melee, "a");
    EXPECT_FLOAT_EQ(health, 50 * 1.2f);
    EXPECT_FLOAT_EQ(attack, 0) << "a missing remote attack is 0 once one entry was found";

    // The switch is still on and the row still exists, but it holds neither table, so the baked 10
    // is used: 10 * 1.2 = 12.
    remote->rows["1-1"] = BaseValuesData{};
    EXPECT_FLOAT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a").second, 10 * 1.2f) << "no remote entry: baked";
}

TEST_F(ValueFixture, TrialCompositeReplacesTheChapterConfiguration) {
    auto* melee = world.Regular<EnemyBehaviourMelee>({0, 0, 0});
    trial = std::make_shared<EnemySpawnConfiguration>();
    auto tougher = std::make_shared<BaseValuesConfiguration>();
    tougher->baseEnemyHealthValues.Set("a", 15);
    tougher->baseEnemyAttackValues.Set("a", 6);
    trial->baseValuesConfiguration = tougher;
    // A trial configuration alone changes nothing, and attack stays at 4 * 1.1 = 4.4. Only once
    // the level is flagged as a trial does it become 6 * 1.1 = 6.6, with the wave factor still
    // coming from the chapter.
    EXPECT_FLOAT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a").first, 4 * 1.1f) << "not a trial";
    levelState->levelRelatedData->isTrial = true;
    EXPECT_FLOAT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a").first, 6 * 1.1f);
}

TEST_F(ValueFixture, MissingBaseValuesGiveZeroWithAnError) {
    GameLoggerCapture log;
    auto* melee = world.Regular<EnemyBehaviourMelee>({0, 0, 0});
    // Health 10 is still in its table, yet both results are zero: one missing baked value voids
    // the pair. The remote path differs, zeroing just the value that is missing.
    baked->baseEnemyAttackValues = {};
    EXPECT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a"), std::make_pair(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("[EnemySystem] Enemy ID a missing from baked base values!"));
    configuration->baseValuesConfiguration = nullptr;
    EXPECT_EQ(service->GetUpdatedEnemyData(chapter, *melee, "a"), std::make_pair(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("[EnemySystem] BaseValuesConfiguration is null for chapter 1-1"));
}

TEST_F(ValueFixture, LootRollTakesTheFirstRunningSumAboveTheDraw) {
    // The running sums are 0.5, 0.7 and 0.75. A draw of 0.6 passes the first and stops at the
    // second, giving Coins; 0.72 gives Health. A draw of 0.2 lands on the glomite, which drops
    // nothing here, and 0.8 is above every sum.
    const Table table({BakedDropType::SmallGlomite, BakedDropType::Coins, BakedDropType::Health}, {0.5f, 0.2f, 0.05f});
    struct Case {
        float from, to;
        const char* drop;
    };
    const Case cases[] = {{0.5f, 0.7f, "Coins"}, {0.0f, 0.5f, nullptr}, {0.7f, 0.75f, "Health"}, {0.75f, 1.0f, nullptr}};
    for (const Case& c : cases) {
        drops->loot.clear();
        auto* enemy = Basic(table);
        // The enemy is made before the generator is seeded, so nothing drawn during its creation
        // can shift the roll. The open interval keeps the draw off the sums themselves, where
        // rounding could tip the result.
        platform::Random::InitState(SeedWhere([&](float v, float) { return v > c.from && v < c.to; }));
        service->TryDropLoot(enemy);
        if (c.drop) {
            ASSERT_EQ(drops->loot.size(), 1u) << c.drop;
            EXPECT_EQ(drops->loot[0].name, c.drop);
            EXPECT_FLOAT_EQ(drops->loot[0].position.x, 1.5f);
            EXPECT_FLOAT_EQ(drops->loot[0].position.y, -2.0f);
            EXPECT_FALSE(drops->loot[0].isChestReplacement);
        } else {
            EXPECT_TRUE(drops->loot.empty()) << c.from;
        }
    }
}

TEST_F(ValueFixture, EliteDropsOnlyALuckyChestWithOneArrow) {
    Make(nullptr);  // spin-spin-spin unlocked
    // Coins at 1.0 would drop from a basic enemy on this table, so the empty loot list below shows
    // that an elite never rolls it.
    auto* elite = Basic(Table({BakedDropType::Coins}, {1.0f}), EnemyType::Elite);
    // The second draw decides the chest, so the seed is chosen for a very low one and the first
    // draw is left free.
    platform::Random::InitState(SeedWhere([](float, float second) { return second < 0.01f; }));
    service->TryDropLoot(elite);
    ASSERT_EQ(drops->luckyChests.size(), 1u);
    EXPECT_EQ(drops->luckyChests[0].second, 1);
    EXPECT_TRUE(drops->loot.empty());
}

TEST_F(ValueFixture, SpinSpinSpinGivesABasicEnemyAnExtraLuckyChest) {
    auto* enemy = Basic(Table({BakedDropType::Coins}, {1.0f}));
    // One seed serves both halves, so the skill level is the only thing that differs between them.
    const int32_t seed = SeedWhere([](float, float second) { return second < 0.01f; });
    platform::Random::InitState(seed);
    service->TryDropLoot(enemy);
    ASSERT_EQ(drops->loot.size(), 1u) << "locked below six";
    EXPECT_EQ(drops->loot[0].name, "Coins");

    drops->loot.clear();
    bigSkill->skill = 6;
    platform::Random::InitState(seed);
    service->TryDropLoot(enemy);
    ASSERT_EQ(drops->loot.size(), 2u);
    // The extra chest is recorded among the ordinary loot, ahead of the table's own drop, and does
    // not replace it.
    EXPECT_EQ(drops->loot[0].name, "LuckyChest");
    EXPECT_EQ(drops->loot[1].name, "Coins");
}

TEST_F(ValueFixture, DeveloperTableOfGlomitesNeverDrops) {
    // The developer table starts with the glomite kinds at chance 0. Asking for a kind it does not
    // hold throws instead of returning 0.
    EXPECT_THROW((void)service->GetGlomiteChances(BakedDropType::Coins), platform::KeyNotFoundException);
    EXPECT_FLOAT_EQ(service->GetGlomiteChances(BakedDropType::LargeGlomite), 0.0f);
    for (BakedDropType type : {BakedDropType::SmallGlomite, BakedDropType::MediumGlomite, BakedDropType::LargeGlomite,
                               BakedDropType::ExtraLargeGlomite})
        service->SetGlomiteChances(type, 0.25f);
    // From here the developer table stands in for the enemy's own. Its four chances of 0.25 add up
    // to 1, so each roll lands on a glomite and nothing is recorded, although the enemy's own
    // table would give Coins.
    service->HandleDebugGlomiteChances(true);
    auto* enemy = Basic(Table({BakedDropType::Coins}, {1.0f}));
    for (int i = 0; i < 50; ++i) service->TryDropLoot(enemy);
    EXPECT_TRUE(drops->loot.empty());
    service->HandleDebugGlomiteChances(false);
    service->TryDropLoot(enemy);
    EXPECT_EQ(drops->loot.size(), 1u);
}

TEST_F(ValueFixture, AdaptiveInstinctRaisesALowActivePowerupAndSkipsOnesNotInTheInventory) {
    // MiniDrone is the one candidate left: Bomb is not in the inventory, SpikeTrap is already at 3
    // and SlowDown is passive.
    levelState->powerupRelatedData->powerupLevelStateDataList = {
        {PowerupId::Bomb, 1, 0}, {PowerupId::MiniDrone, 1, 1}, {PowerupId::SpikeTrap, 3, 2}, {PowerupId::SlowDown, 1, 3}};
    powerups->inventory = {{PowerupId::MiniDrone, PowerupType::Active, 2},
                           {PowerupId::SpikeTrap, PowerupType::Active, 3},
                           {PowerupId::SlowDown, PowerupType::Passive, 1}};
    service->DoAdaptiveInstinctBigSkill();
    EXPECT_TRUE(powerups->raised.empty()) << "locked below three";

    bigSkill->skill = 3;
    // Repeating the call gives a wrong candidate several chances to show up.
    for (int i = 0; i < 5; ++i) service->DoAdaptiveInstinctBigSkill();
    EXPECT_EQ(powerups->raised, std::vector<PowerupId>(5, PowerupId::MiniDrone));
}

}  // namespace
}  // namespace enemysys_test
