/*
 * Checks that a generated level state points at the very player, level and powerup objects the
 * source was given, and carries the context and version texts.
 */
#include "DataSource/Level/LevelStateGeneratorSource.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(LevelStateGeneratorSource, BuildsAStateOverTheGivenParts) {
    auto player = std::make_shared<PlayerRelatedData>();
    auto level = std::make_shared<LevelRelatedData>();
    auto powerups = std::make_shared<PowerupRelatedData>();
    LevelStateGeneratorSource source(player, level, powerups, "New Game", "2.0.1");

    const auto state = source.GetLevelState();
    EXPECT_EQ(state.playerRelatedData, player);
    EXPECT_EQ(state.levelRelatedData, level);
    EXPECT_EQ(state.powerupRelatedData, powerups);
    EXPECT_EQ(state.context, "New Game");
    EXPECT_EQ(state.gameVersion, "2.0.1");
    // What the source is not given starts out empty: a null pointer, no bundle name and zero
    // times.
    EXPECT_EQ(state.levelStartAnalyticsData, nullptr);
    EXPECT_FALSE(state.backgroundBundleName.has_value());
    EXPECT_EQ(state.levelStartTime, 0);
    EXPECT_EQ(state.levelTimeElapsed, 0);

    // The state shares the level object, so a wave set after the state was made is seen through
    // it.
    level->currentWave = 9;
    EXPECT_EQ(state.levelRelatedData->currentWave, 9);
}
