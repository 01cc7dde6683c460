#include <gtest/gtest.h>

#include "GearLevel.h"

namespace quorvex::tests::GearLevelTest {

namespace {

TEST(GearLevel, APieceGoesUpWhenItPaysFromWhatTheWeaponsLeave) {
    // Boots at level 4 of 20, the next level 100 coins and 1 duplicate, with 500 coins and 3
    // duplicates to hand, 2 of them kept for a weapon of the boots' rarity.
    const GearLevelCheck boots{4, 20, 100, 1, 500, 3, 2};
    struct Case {
        const char* what;
        GearLevelCheck gear;
        bool levels;
    };
    const auto with = [&](auto change) {
        GearLevelCheck gear = boots;
        change(gear);
        return gear;
    };
    const Case cases[] = {
        {"the duplicate beyond the weapon's", boots, true},
        {"exactly the coins it costs", with([](GearLevelCheck& g) { g.coins = 100; }), true},
        {"at its top level", with([](GearLevelCheck& g) { g.level = 20; }), false},
        {"a coin short", with([](GearLevelCheck& g) { g.coins = 99; }), false},
        {"every duplicate kept for the weapon", with([](GearLevelCheck& g) { g.keptForWeapons = 3; }), false},
        {"a level that takes two", with([](GearLevelCheck& g) { g.duplicatesCost = 2; }), false},
        {"no weapon of its rarity", with([](GearLevelCheck& g) { g.keptForWeapons = 0, g.duplicatesCost = 3; }), true},
        {"fewer duplicates than the weapon wants", with([](GearLevelCheck& g) { g.duplicates = 1; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsGear(c.gear), c.levels) << c.what;
}

}  // namespace

}  // namespace quorvex::tests::GearLevelTest
