#include <optional>

#include <gtest/gtest.h>

#include "GearLevel.h"

namespace quorvex::tests::GearLevelTest {

namespace {

constexpr int32_t Common = 0;
constexpr int32_t Uncommon = 1;
constexpr int32_t Rare = 2;

TEST(GearLevel, APieceIsLevelledWhenItPaysAndLeavesTheWeaponItsDuplicates) {
    // Uncommon boots at level 4 of 20, the next level 100 coins and 1 duplicate, with 500 coins and
    // 2 duplicates to hand, beside a rare weapon that still levels.
    const GearLevelCheck boots{Uncommon, 4, 20, 100, 1, 500, 2, Rare};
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
        {"it can be paid", boots, true},
        {"exactly what it costs", with([](GearLevelCheck& g) { g.coins = 100, g.duplicates = 1; }), true},
        {"at its top level", with([](GearLevelCheck& g) { g.level = 20; }), false},
        {"a coin short", with([](GearLevelCheck& g) { g.coins = 99; }), false},
        {"no duplicate of its rarity", with([](GearLevelCheck& g) { g.duplicates = 0; }), false},
        {"the weapon's rarity while the weapon levels", with([](GearLevelCheck& g) { g.rarity = Rare; }), false},
        {"the weapon's rarity once the weapon cannot level",
         with([](GearLevelCheck& g) { g.rarity = Rare, g.weaponRarity = std::nullopt; }), true},
        {"a common piece beside a common weapon", with([](GearLevelCheck& g) { g.rarity = Common, g.weaponRarity = Common; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsGear(c.gear), c.levels) << c.what;
}

}  // namespace

}  // namespace quorvex::tests::GearLevelTest
