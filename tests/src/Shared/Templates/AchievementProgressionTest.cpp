/*
 * Checks the tier arithmetic of an achievement: its tier count and the value asked for at a level,
 * from a start, a step and a target. The first test covers ordinary and degenerate progressions,
 * the second the edges of the int32 range.
 */
#include "Shared/Templates/AchievementProgression.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorvex;

TEST(AchievementProgression, TiersRunFromStartToTarget) {
    struct Case {
        AchievementProgression progression;
        int32_t tiers;
        std::vector<int32_t> values;  // levels 0, 1, 2 ...
    };
    // In the third row 40 does not divide 100, so 100 / 40 rounds up to 3 steps, 4 tiers, and
    // level 3 stops at 100 instead of 120. A start past the target or a step of 0 leaves one tier.
    const Case cases[] = {
        {{}, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}},
        {{10, 30, 100}, 4, {10, 40, 70, 100, 100}},
        {{0, 40, 100}, 4, {0, 40, 80, 100}},
        {{100, 10, 50}, 1, {50}},
        {{10, 0, 100}, 1, {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progression.incrementValue);
        EXPECT_EQ(c.progression.GetTotalTiers(), c.tiers);
        for (size_t level = 0; level < c.values.size(); ++level) {
            EXPECT_EQ(c.progression.GetValueForLevel(static_cast<int32_t>(level)), c.values[level]) << level;
        }
    }
}

TEST(AchievementProgression, ExtremeDesignerValuesSaturateInsteadOfWrapping) {
    struct Case {
        AchievementProgression progression;
        int32_t level;
        int32_t value;
        int32_t tiers;
    };
    // The last row covers 105 in steps of 10, rounded up to 11 steps, so 12 tiers.
    const Case cases[] = {
        // 2^32 - 1 steps of 1: more tiers than an int32 holds.
        {{INT32_MIN, 1, INT32_MAX}, 3, INT32_MIN + 3, INT32_MAX},
        {{0, 1, INT32_MAX}, INT32_MAX, INT32_MAX, INT32_MAX},
        {{0, INT32_MAX, INT32_MAX}, 2, INT32_MAX, 2},
        // Negative levels run below the int32 range, which a plain cast wraps (to INT32_MAX, to -5).
        {{INT32_MIN, 1, 0}, -1, INT32_MIN, INT32_MAX},
        {{-5, 10, 100}, INT32_MIN, INT32_MIN, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progression.startValue << " " << c.progression.incrementValue << " " << c.level);
        EXPECT_EQ(c.progression.GetValueForLevel(c.level), c.value);
        EXPECT_EQ(c.progression.GetTotalTiers(), c.tiers);
    }
}
