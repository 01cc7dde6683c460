/*
 * Checks how the runner picks a chapter: one call turns a count of losses into the chapter index
 * to play, the other updates that count after a level. The count goes in and comes back as a plain
 * value, so the caller carries it.
 */
#include <gtest/gtest.h>

#include "ChapterChoice.h"

namespace quorvex::tests::ChapterChoiceTest {

namespace {

// Cases are set relative to the threshold: one loss fewer stays on the live chapter, exactly this
// many steps back.
constexpr int32_t Often = ChapterChoice::LossesBeforeAnEasierOne;

TEST(ChapterChoice, TheChapterBeforeIsPlayedOnceTheLiveOneIsLostAgainAndAgain) {
    struct Case {
        const char* what;
        int32_t live;
        bool liveWon;
        int32_t losses;
        // Never more than one below live: five further losses still give 7 for 8.
        int32_t played;
    };
    const Case cases[] = {
        {"3-3 lost a few times is played on", 8, false, Often - 1, 8},
        {"3-3 lost often: 3-2 first", 8, false, Often, 7},
        {"and more often still", 8, false, Often + 5, 7},
        {"3-2 lost often: 3-1 first", 7, false, Often, 6},
        {"3-1 begins its map: played on however often it is lost", 6, false, Often + 5, 6},
        {"the first chapter of all", 0, false, Often, 0},
        {"the last chapter once won is the one played", 8, true, Often, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(ChapterChoice::ToPlay(c.live, c.liveWon, c.losses), c.played) << c.what;
}

TEST(ChapterChoice, TheLossesInARowCountTheLiveChapterOnly) {
    // Three losses of 3-3 (index 8), then a level of 3-2 before it.
    int32_t losses = 0;
    // Each result feeds the next call, 0 to 1, 2, 3; the checks below all start from that 3.
    for (int i = 0; i < 3; ++i) losses = ChapterChoice::LossesAfter(losses, 8, 8, false);
    EXPECT_EQ(losses, 3);
    EXPECT_EQ(ChapterChoice::LossesAfter(losses, 7, 8, true), 0) << "the chapter before, won: the count starts again";
    EXPECT_EQ(ChapterChoice::LossesAfter(losses, 7, 8, false), 0) << "or lost";
    // A win of the live chapter moves the live one on: the count starts again whatever it reads.
    EXPECT_EQ(ChapterChoice::LossesAfter(losses, 8, 9, true), 0);
    // Won with the live index still 8, as happens on the last chapter.
    EXPECT_EQ(ChapterChoice::LossesAfter(losses, 8, 8, true), 0);
}

}  // namespace

}  // namespace quorvex::tests::ChapterChoiceTest
