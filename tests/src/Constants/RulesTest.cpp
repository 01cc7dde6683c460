/*
 * Checks for which chapter counts ShouldReportChapterCompleteCount answers yes, using a table of
 * accepted and refused numbers.
 */
#include "Constants/Rules.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(Rules, ChapterCountsAreReportedAtTheListedStepsAndEveryHundredthChapter) {
    struct Case {
        int32_t chapter;
        bool reported;
    };
    // 0 and -100 also divide by 100 without remainder, so a bare remainder test would wrongly
    // accept them.
    const Case cases[] = {
        {1, true},  {10, true}, {25, true},  {50, true},  {100, true},   {300, true},
        {0, false}, {2, false}, {75, false}, {99, false}, {-100, false}, {150, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::ShouldReportChapterCompleteCount(c.chapter), c.reported) << c.chapter;
    }
}
