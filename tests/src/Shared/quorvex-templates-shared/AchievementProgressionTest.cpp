/*
 * Checks how many tiers an achievement has and which value each level asks for, capped at the
 * target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Shared/quorvex-templates-shared/AchievementProgression.h"

using namespace quorvex;

TEST(AchievementProgression, TiersRunFromStartToTarget) {
    struct Case {
        AchievementProgression progression;
        int32_t tiers;
        std::vector<int32_t> values;  // levels 0, 1, 2 ...
    };
    // With {10, 30, 100} the levels ask for 10, 40, 70 and 100, then stay there. A start above the
    // target, or a zero increment, leaves one tier.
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
