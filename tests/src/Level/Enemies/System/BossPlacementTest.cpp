/*
 * Checks the placement sums of a boss fight: where the boss enters and heads for, where a
 * contained map puts the border, and how the player is held inside the arena. Each test walks a
 * table of named cases with no level running. Random draws are replaced by a function that returns
 * the top of its range, which makes the expected positions exact.
 */
#include "Level/Enemies/System/BossPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Logging/GameLoggerCapture.h"

namespace quorvex::tests::BossPlacementTest {

namespace {

// The arena is 8 wide and 4 high, so growing padding empties the y range first. The boss x of 7
// and the player's position differ from what the draws give, so a result shows which source was
// used.
BossPlacement::EntryInput Input(float padding, EnemyBossSpawning spawning = EnemyBossSpawning::Random,
                                LevelType levelType = LevelType::Infinite) {
    BossPlacement::EntryInput input;
    input.arena.xTopLeft = -4;
    input.arena.xBottomRight = 4;
    input.arena.yTopLeft = 2;
    input.arena.yBottomRight = -2;
    input.spawnData.bossSpawning = spawning;
    input.spawnData.borderPadding = padding;
    input.spawnData.offscreenSpawnYOffset = 1.5f;
    input.levelType = levelType;
    input.bossLocalX = 7;
    input.player = {0.5f, -1};
    input.cameraY = 2;
    input.orthographicSize = 5;
    return input;
}

TEST(BossPlacementTest, TheBossEntersAboveTheScreenAndTargetsADrawInsideThePaddedArena) {
    struct Case {
        const char* name;
        BossPlacement::EntryInput input;
        float x, targetY;
        bool paddingError;
    };
    // Every draw takes the top of its range: the right x and the top y of the arena used.
    const std::vector<Case> cases = {
        {"padded", Input(1), 3, 1, false},
        {"both ranges emptied", Input(4), 4, 2, true},
        {"only the y range emptied", Input(2.5f), 4, 2, true},
        {"vertically endless keeps the boss x", Input(1, EnemyBossSpawning::Random, LevelType::VerticalInfinite), 7, 1,
         false},
        {"on the player", Input(1, EnemyBossSpawning::OnPlayer), 0.5f, -1, false},
    };
    // Padding 1 leaves x -3 to 3 and y -1 to 1, so the top draws are 3 and 1. Padding 2.5 leaves x
    // -1.5 to 1.5 but turns y into 0.5 to -0.5; then the unpadded arena serves both axes and the
    // draws give 4 and 2.
    for (const Case& c : cases) {
        GameLoggerCapture log;
        int draws = 0;
        const auto entry = BossPlacement::ChooseEntry(c.input, [&](float, float max) {
            ++draws;
            return max;
        });
        EXPECT_FLOAT_EQ(entry.position.x, c.x) << c.name;
        // Camera y, half the screen height and the offset add up to 8.5, whichever way x is
        // chosen.
        EXPECT_FLOAT_EQ(entry.position.y, 2 + 5 + 1.5f) << c.name;
        EXPECT_FLOAT_EQ(entry.targetY, c.targetY) << c.name;
        EXPECT_EQ(draws, 2) << c.name << ": both draws happen whatever replaces them";
        const auto errors = log.Messages(LogLevel::Error);
        EXPECT_EQ(errors, c.paddingError ? std::vector<std::string>{"[EnemySystem] : Border padding is to high"}
                                         : std::vector<std::string>{})
            << c.name;
    }
}

TEST(BossPlacementTest, AContainedBorderIsPushedInsideTheMapByATenth) {
    // Left, top, right and bottom, as offsets from the border's position.
    const BorderCornerData corners{-4, 5, 4, -5};
    struct Case {
        const char* name;
        platform::Vector3 topLeftMark, bottomRightMark;
        float x, y;
    };
    for (const Case& c : std::vector<Case>{{"inside the map", {-10, 10, 0}, {10, -10, 0}, 0.5f, -0.5f},
                                           {"past the left and bottom", {-3, 10, 0}, {10, -4, 0}, 1.1f, 1.1f},
                                           {"past the right and top", {-10, 4, 0}, {3, -10, 0}, -1.1f, -1.1f}}) {
        // With the left mark at -3, x becomes -3 + 4 + 0.1 = 1.1; with the right mark at 3 it
        // becomes 3 - 4 - 0.1 = -1.1. The y axis works the same way, and a border that already
        // fits stays put.
        const platform::Vector3 at =
            BossPlacement::ContainedBorderPosition({0.5f, -0.5f, 0}, {0, 0, 0}, corners, c.topLeftMark, c.bottomRightMark);
        EXPECT_NEAR(at.x, c.x, 1e-5f) << c.name;
        EXPECT_NEAR(at.y, c.y, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(at.z, 0) << c.name;
    }
}

TEST(BossPlacementTest, ThePlayerIsHeldAnInsetInsideTheArenasLines) {
    // Left -2, right 6, top 8, bottom -2.
    const BossBorderData arena{8, -2, -2, 6};
    // Taken from the code under test, so the expected positions follow when the inset changes.
    const float in = BossPlacement::PlayerInsetFromArena;
    struct Case {
        const char* name;
        platform::Vector2 player;
        bool holdX;
        platform::Vector2 held;
    };
    for (const Case& c : std::vector<Case>{
             {"inside stays", {1, 2}, true, {1, 2}},
             {"walked out through the right side", {9, 5}, true, {6 - in, 5}},
             {"caught above the top line", {0, 8.05f}, true, {0, 8 - in}},
             {"past a corner", {-5, -7}, true, {-2 + in, -2 + in}},
             {"a vertically endless level leaves x to its walls", {9, 9}, false, {9, 8 - in}},
         }) {
        // Each axis is held on its own: (9, 5) changes only in x, and (-5, -7) in both.
        const platform::Vector2 held = BossPlacement::HoldInsideArena(c.player, arena, c.holdX);
        EXPECT_NEAR(held.x, c.held.x, 1e-5f) << c.name;
        EXPECT_NEAR(held.y, c.held.y, 1e-5f) << c.name;
    }
    const platform::Vector2 narrow = BossPlacement::HoldInsideArena({3, 3}, BossBorderData{1, 0.8f, -2, 6}, true);
    EXPECT_NEAR(narrow.y, 0.9f, 1e-5f) << "lines nearer than twice the inset hold the player between them";
}

}  // namespace

}  // namespace quorvex::tests::BossPlacementTest
