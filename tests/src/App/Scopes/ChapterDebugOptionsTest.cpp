/*
 * Checks the developer option that sends a profile to a chosen chapter. An id such as "2-3" is
 * parsed to a zero-based index, the profile is read and replaced through callbacks, and a last
 * callback restarts the game. The fixture stands in for those callbacks with a plain state and a
 * counter, so a test can see both what was written and whether a restart followed. A refused id
 * must leave both untouched.
 */
#include "App/Scopes/ChapterDebugOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/devpanel/DevOption.h"

using namespace quorvex;

namespace quorvex::tests::ChapterDebugOptionsTest {

// The profile of a first start, a shipped game of nine chapters and a counter of restarts.
struct Fixture {
    PlayerState state;
    int32_t resets = 0;
    // The callbacks are, in order, read the state, replace it, give the last chapter's index and
    // restart. Index 8 is the ninth chapter, 3-3. The lambdas hold this Fixture's address, so it
    // has to stay where it was built.
    ChapterDebugOptions options{ChapterDebugOptions::Services{
        [this] { return state; }, [this](const PlayerState& replacement) { state = replacement; }, [] { return 8; },
        [this] { ++resets; }}};
};

// The index is (map - 1) * 3 + (chapter - 1): "2-1" gives 3 and "4-2" gives 10. Parsing does not
// know how many chapters are shipped, so 10 is returned here although the fixture ends at 8;
// PlayChapter makes that check.
TEST(ChapterDebugOptions, ChapterIdsAreTwoNumbersFromOneWithThreeChaptersAMap) {
    struct Case {
        const char* id;
        int32_t index;
    };
    // "1000-3" gives 999 * 3 + 2 = 2999 and is the last id taken; from map 1001 the result is -1,
    // as it is for numbers near or past the int32_t limit. Signs, spaces and trailing characters
    // are refused too.
    for (const Case& c : std::vector<Case>{{"1-1", 0}, {"1-3", 2}, {"2-1", 3}, {"3-3", 8}, {"4-2", 10}, {"", -1}, {"2", -1},
                                           {"2-", -1}, {"-1", -1}, {"0-1", -1}, {"1-0", -1}, {"1-4", -1}, {"a-1", -1},
                                           {"1-1x", -1}, {"1--1", -1}, {" 1-1", -1},
                                           {"1000-3", 2999}, {"1001-1", -1}, {"715827883-1", -1}, {"99999999999-1", -1}}) {
        EXPECT_EQ(ChapterDebugOptions::ParseChapterIndex(c.id), c.index) << c.id;
    }
}

TEST(ChapterDebugOptions, PlayingALaterChapterMovesTheProfileThereAsAPlayerWhoGotThereAndStartsOver) {
    Fixture f;
    f.state.coins = 120;
    f.options.PlayChapter("2-3");
    // "2-3" is (2 - 1) * 3 + 2 = 5, written to both the live and the selected chapter.
    EXPECT_EQ(f.state.currentLiveChapter, 5);
    EXPECT_EQ(f.state.currentSelectedChapter, 5);
    EXPECT_TRUE(f.state.isFirstMatchTutorialCompleted && f.state.isSecondMatchTutorialCompleted &&
                f.state.isThirdMatchTutorialCompleted);
    EXPECT_FALSE(f.state.isTutorialFeatureEnabled) << "the hub's tutorials are behind the player too";
    EXPECT_EQ(f.state.coins, 120) << "the rest of the profile stays";
    EXPECT_EQ(f.state.totalChaptersAttempts, 5) << "the start opens the hub, not the tutorial level";
    // The profile owned no gear, so a handgun is granted and equipped. The equipped id must be
    // that of the gear entry, not the asset name.
    ASSERT_EQ(f.state.gearData.size(), 1u);
    EXPECT_EQ(f.state.gearData[0].gearAssetId, "handgun");
    EXPECT_EQ(f.state.equippedWeaponId, f.state.gearData[0].id);
    EXPECT_EQ(f.resets, 1);
    EXPECT_EQ(f.options.CurrentChapter(), "2-3");
}

TEST(ChapterDebugOptions, AWeaponOfTheProfilesOwnIsWornInPlaceOfTheStarter) {
    Fixture f;
    PlayerStateGearData starter;
    starter.id = "starter";
    starter.gearAssetId = "bananagun";
    starter.gearType = "Weapon";
    PlayerStateGearData axe;
    axe.id = "axe-1";
    axe.gearAssetId = "axe";
    axe.gearType = "Weapon";
    // Two weapons are owned and the starter is worn. The axe is equipped in its place, and no
    // handgun is added since a weapon besides the starter is there.
    f.state.gearData = {starter, axe};
    f.state.equippedWeaponId = "starter";
    f.state.totalChaptersAttempts = 40;
    f.options.PlayChapter("3-1");
    EXPECT_EQ(f.state.gearData.size(), 2u) << "nothing granted";
    EXPECT_EQ(f.state.equippedWeaponId, "axe-1");
    // The attempts are only ever raised here: 0 became 5 in the test above, while 40 is already
    // enough for 3-1 and stays.
    EXPECT_EQ(f.state.totalChaptersAttempts, 40);
}

// Index 0 leaves the tutorial flags as they were, yet the restart still happens.
TEST(ChapterDebugOptions, TheFirstChapterKeepsTheFirstMatchesAhead) {
    Fixture f;
    f.state.isTutorialFeatureEnabled = true;
    f.options.PlayChapter("1-1");
    EXPECT_EQ(f.state.currentSelectedChapter, 0);
    EXPECT_FALSE(f.state.isFirstMatchTutorialCompleted);
    EXPECT_TRUE(f.state.isTutorialFeatureEnabled);
    EXPECT_EQ(f.resets, 1);
}

TEST(ChapterDebugOptions, AnIdOutsideTheShippedChaptersIsRefusedAndChangesNothing) {
    Fixture f;
    // "4-1" parses to index 9, one past the last chapter, while the other two do not parse at all;
    // the three get the same error.
    for (const char* id : {"4-1", "1-4", "two-one"}) {
        SCOPED_TRACE(id);
        try {
            f.options.PlayChapter(id);
            // Reached only when nothing was thrown; without it an accepted id would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const platform::ArgumentException& error) {
            // rfind from position 0 compares with 0 to test for a prefix, so the message may carry
            // more text after this sentence.
            EXPECT_EQ(error.Message().rfind("PlayChapter takes a chapter id from 1-1 to 3-3, not '" + std::string(id) + "'.", 0), 0u)
                << error.Message();
        }
    }
    EXPECT_EQ(f.state.currentSelectedChapter, 0);
    EXPECT_EQ(f.resets, 0);
}

TEST(ChapterDebugOptions, ThePanelOptionReadsAndPlaysTheChapter) {
    Fixture f;
    f.state.currentSelectedChapter = 4;
    ASSERT_EQ(f.options.options().size(), 1u);
    platform::DevOption& option = f.options.options()[0];
    EXPECT_EQ(option.category() + "/" + option.name(), "Chapters/PlayChapter");
    // Index 4 reads as 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2. Setting the text goes the same way as
    // PlayChapter, restart included.
    EXPECT_EQ(option.GetText(), "2-2");
    option.SetText("3-1");
    EXPECT_EQ(f.state.currentLiveChapter, 6);
    EXPECT_EQ(f.resets, 1);
}

}  // namespace quorvex::tests::ChapterDebugOptionsTest
