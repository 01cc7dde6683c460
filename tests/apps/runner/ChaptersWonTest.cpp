#include "ChaptersWon.h"

#include <gtest/gtest.h>

#include "src/Game/PlayerState/PlayerStateHarness.h"

namespace quorvex::tests::ChaptersWonTest {

namespace {

struct ChaptersWonTest : ::testing::Test, test_support::PlayerStateHarness {};

}  // namespace

// Each win of the live chapter counts one, the last chapter's too: its win leaves the live
// chapter on it and marks it completed instead of moving on.
TEST_F(ChaptersWonTest, EveryWinCountsUpToTheLastChapter) {
    constexpr int32_t Chapters = 9;
    const auto system = Make(Chapters);
    EXPECT_EQ(ChaptersWon(*system), 0) << "a fresh profile";
    for (int32_t won = 1; won <= Chapters; ++won) {
        system->TryMoveToNextChapter(Chapters);
        EXPECT_EQ(ChaptersWon(*system), won);
    }
    // Replaying the finished last chapter wins nothing new.
    system->TryMoveToNextChapter(Chapters);
    EXPECT_EQ(ChaptersWon(*system), Chapters);
}

}  // namespace quorvex::tests::ChaptersWonTest
