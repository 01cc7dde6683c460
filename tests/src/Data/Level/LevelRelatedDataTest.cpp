/*
 * Checks that the total kill count adds the basic, elite and boss counts, and that the update
 * stores this sum in the legacy counter.
 */
#include "Data/Level/LevelRelatedData.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(LevelRelatedData, LegacyKillCountIsTheSumOfTheClasses) {
    LevelRelatedData level;
    level.basicEnemyKillCount = 3;
    level.eliteEnemyKillCount = 2;
    level.bossEnemyKillCount = 1;
    // A stale value unequal to 6, which shows that the total ignores it and the update replaces
    // it.
    level.currentEnemyKillCount = 40;
    EXPECT_EQ(level.GetTotalEnemyKillCount(), 6);
    level.UpdateLegacyKillCount();
    EXPECT_EQ(level.currentEnemyKillCount, 6);
}
