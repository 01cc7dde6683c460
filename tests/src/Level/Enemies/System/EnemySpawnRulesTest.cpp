/*
 * Checks the spawn decisions that need no running enemy system: group sizes and tutorial buffs,
 * stray distance, behaviour choice by id or build number, and the lookup of ranged data. Most
 * rules are static calls on plain values; the build number check runs on an object, because its
 * warning is given once for several bad inputs.
 */
#include "Level/Enemies/System/EnemySpawnRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace enemysys_test {
namespace {

using namespace quorvex;

TEST(EnemySpawnRules, TutorialWaveTriplesAndBuffsHalfOfEveryTen) {
    // Each tutorial flag acts only in its own wave, the first in wave 3 and the second in wave 5,
    // where 4 becomes 4 * 3 = 12.
    EXPECT_EQ(EnemySpawnRules::SpawnCount(4, 3, true, false), 12);
    EXPECT_EQ(EnemySpawnRules::SpawnCount(4, 3, false, true), 4);
    EXPECT_EQ(EnemySpawnRules::SpawnCount(4, 5, false, true), 12);
    EXPECT_EQ(EnemySpawnRules::SpawnCount(4, 4, true, true), 4);

    std::vector<int32_t> buffed;
    for (int32_t index = 40; index < 52; ++index) {
        if (EnemySpawnRules::IsFtueBuffed(3, true, false, "slime", index)) buffed.push_back(index);
    }
    // The last digit of the index decides: 0 to 4 is buffed and 5 to 9 is not, so 45 to 49 are
    // left out.
    EXPECT_EQ(buffed, (std::vector<int32_t>{40, 41, 42, 43, 44, 50, 51}));

    // The wave 5 tutorial buffs one enemy id only, matched as a whole and without regard to case.
    EXPECT_TRUE(EnemySpawnRules::IsFtueBuffed(5, false, true, "PigMan", 3));
    EXPECT_TRUE(EnemySpawnRules::IsFtueBuffed(5, false, true, "pigman", 3));
    EXPECT_FALSE(EnemySpawnRules::IsFtueBuffed(5, false, true, "pigman", 7));
    EXPECT_FALSE(EnemySpawnRules::IsFtueBuffed(5, false, true, "slime", 3));
    EXPECT_FALSE(EnemySpawnRules::IsFtueBuffed(5, false, true, "pigman_elite", 3));
    EXPECT_FALSE(EnemySpawnRules::IsFtueBuffed(3, false, true, "pigman", 3));
}

TEST(EnemySpawnRules, StrayEnemiesAreBeyondTenUnitsOfWalking) {
    // The distance is the sum of both axes, 6 + 5 = 11 here. Exactly 10, as in the next case, is
    // not yet stray.
    EXPECT_TRUE(EnemySpawnRules::IsStray({7, 6}, {1, 1}));
    EXPECT_FALSE(EnemySpawnRules::IsStray({6, 6}, {1, 1}));
    EXPECT_TRUE(EnemySpawnRules::IsStray({-9, -1.5f}, {0, 0}));
}

TEST(EnemySpawnRules, TwoBehaviourIds) {
    for (const char* id : {"witch", "witchman", "slime", "slime_elite", "tetanos", "tetanos_elite", "twohead", "pigman_elite"})
        EXPECT_TRUE(EnemySpawnRules::HasTwoBehaviours(id)) << id;
    EXPECT_FALSE(EnemySpawnRules::HasTwoBehaviours("pigman"));
    // Unlike the tutorial buff, this lookup is case sensitive.
    EXPECT_FALSE(EnemySpawnRules::HasTwoBehaviours("Slime"));
}

TEST(EnemySpawnRules, BuildNumberPicksTheBehaviourAndAnOddOneWarnsOnce) {
    GameLoggerCapture log;
    EnemySpawnRules rules;
    EXPECT_TRUE(rules.ShouldUseOldBehaviour("92"));
    EXPECT_FALSE(rules.ShouldUseOldBehaviour("93"));
    EXPECT_FALSE(rules.ShouldUseOldBehaviour("140"));
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    // Text that is not purely a number, or one too large for 32 bits, selects the new behaviour. "
    // 80" shows that a leading space is not skipped, since 80 itself would select the old one.
    for (const char* odd : {"93b", "", "1.2", " 80", "99999999999"}) EXPECT_FALSE(rules.ShouldUseOldBehaviour(odd)) << odd;
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST(EnemySpawnRules, RangedIdWithoutDataIsAnError) {
    GameLoggerCapture log;
    RangedEnemyConfiguration configuration;
    RangedEnemyData data;
    data.projectileLifetime = 4;
    configuration.enemyRangedData.Set("spitter", data);
    const RangedEnemyData* found = EnemySpawnRules::FindRangedData(&configuration, "spitter");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->projectileLifetime, 4);
    EXPECT_EQ(EnemySpawnRules::FindRangedData(&configuration, "archer"), nullptr);
    EXPECT_TRUE(log.Contains("[EnemySystem] No enemyRangedData for ranged enemy ID archer"));
}

}  // namespace
}  // namespace enemysys_test
