/*
 * Checks how results recorded per weapon kind and chapter decide between kinds, and how that
 * record lives on in the day plan's file. The first two tests build a WeaponRecord by hand and put
 * questions to KillsFaster, StuckOn, PlayedOn and OnItsTry. The last one fills a record through
 * DayPlan, appends broken lines to the file and loads it again, which needs the first write to be
 * finished before the file is touched.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DayPlan.h"
#include "platform/io/FileWriter.h"
#include "WeaponChoice.h"

namespace quorvex::tests::WeaponChoiceTest {

namespace {

TEST(WeaponChoice, TheKindThatKillsFasterOnTheLatestSharedChapterWins) {
    // Each row starts with kills, seconds and attack: 600 kills in 300 seconds make 2 a second,
    // measured at attack 14.
    const WeaponRecord runs{
        {{"hammer", "2-1"}, {600, 300, 14}},  // 2 a second
        {{"hammer", "2-2"}, {300, 300, 14}},  // 1 a second
        {{"axe", "2-1"}, {300, 300, 20}},     // 1 a second
        {{"axe", "2-2"}, {450, 300, 20}},     // 1.5 a second
        {{"axe", "2-3"}, {900, 300, 20}},     // played by the axe alone
        {{"bat", "2-2"}, {100, 50, 20}},      // under a minute: not a measure
    };
    struct Case {
        const char* what;
        std::string a;
        int32_t statA;
        std::string b;
        int32_t statB;
        // Empty when the two kinds cannot be compared, which is a different answer from false.
        std::optional<bool> faster;
    };
    // A measured rate is scaled by the attack asked about over the attack measured. On 2-2 a
    // hammer of 21 makes 1 * 21 / 14 = 1.5 a second, level with the axe's 450 / 300; one of 24
    // makes about 1.71 and wins; an axe of 12 makes 1.5 * 12 / 20 = 0.9 and loses to the hammer's
    // 1.
    const Case cases[] = {
        {"2-2 is the latest both played: the axe's 1.5 beats the hammer's 1", "axe", 20, "hammer", 14, true},
        {"and the hammer does not beat the axe", "hammer", 14, "axe", 20, false},
        {"a hammer of 21 attack would kill 1.5 a second: a tie keeps the other", "hammer", 21, "axe", 20, false},
        {"a hammer of 24 attack beats it by more than the margin", "hammer", 24, "axe", 20, true},
        {"a weaker axe than the one measured is scaled down", "axe", 12, "hammer", 14, false},
        {"a kind played under a minute has no measure", "bat", 20, "axe", 20, std::nullopt},
        {"a kind never played has none either", "handgun", 30, "axe", 20, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KillsFaster(runs, c.a, c.statA, c.b, c.statB), c.faster) << c.what;
}

TEST(WeaponChoice, AKindIsStuckAfterLosingSeveralLevelsOfAChapter) {
    // The last two numbers are levels played and levels won, so the axe lost all 4 on 2-3 but won
    // 1 of 6 on 2-2.
    const WeaponRecord runs{
        {{"axe", "2-3"}, {900, 1800, 20, 4, 0}},
        {{"axe", "2-2"}, {900, 1800, 20, 6, 1}},
        {{"hammer", "2-3"}, {300, 600, 14, 3, 0}},
    };
    EXPECT_TRUE(StuckOn(runs, "axe", "2-3")) << "four losses and no win";
    EXPECT_FALSE(StuckOn(runs, "axe", "2-2")) << "a win among them";
    EXPECT_FALSE(StuckOn(runs, "hammer", "2-3")) << "three losses are not yet stuck";
    EXPECT_FALSE(StuckOn(runs, "bat", "2-3"));
    EXPECT_TRUE(PlayedOn(runs, "hammer", "2-3"));
    EXPECT_FALSE(PlayedOn(runs, "hammer", "2-2"));
    // The bat put on in the stuck axe's place plays 2-3 before older chapters may bring the axe back.
    EXPECT_TRUE(OnItsTry(runs, "bat", "axe", "2-3"));
    EXPECT_FALSE(OnItsTry(runs, "hammer", "axe", "2-3")) << "the hammer has had its try";
    EXPECT_FALSE(OnItsTry(runs, "bat", "axe", "2-2")) << "the axe is not stuck on 2-2";
}

// The record is carried from start to start in the plan's file, and so are the live chapter's
// losses in a row; a line of the record that does not read is dropped, not the plan.
TEST(WeaponChoice, ThePlanKeepsTheRecordAcrossStarts) {
    // The process id keeps test processes running at the same time out of each other's folder;
    // removing it first clears what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("weapon-choice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const platform::DateTime first(2026, 1, 5, platform::DateTimeKind::Utc);
    {
        // The inner scope ends this plan before the file is edited, so the plan loaded later can
        // take its values only from the file.
        DayPlan plan = DayPlan::LoadOrBegin(folder, 2, first);
        plan.tally().weaponRuns[{"axe", "2-1"}] = {1011, 771, 20, 2, 1};
        plan.tally().weaponRuns[{"hammer", "3-3"}] = {2051, 1122, 14, 1, 1};
        plan.tally().lossesInARow = 4;
        plan.BeginStart(first.AddHours(8));
    }
    // Without this wait a write still under way could land after the lines appended below and
    // replace them.
    platform::FileWriter::Shared().Wait(folder / DayPlan::FileName);
    // After the chapter come kills, seconds, attack, levels and wins, so "5 60 10 1 2" claims two
    // wins in one level.
    std::ofstream(folder / DayPlan::FileName, std::ios::app) << "weapon-run bat 1-2 many 60 10 1 0\nweapon-run bat 1-3 5 0 10 1 0\n"
                                                             << "weapon-run bat 2-1 5 60 10 1 2\nweapon-run bat 2-2 5 60\n";
    DayPlan again = DayPlan::LoadOrBegin(folder, 2, first);
    ASSERT_TRUE(again.Resumed());
    const WeaponRecord& runs = again.tally().weaponRuns;
    ASSERT_EQ(runs.size(), 2u) << "the bat's lines do not read: no kills, no time, more wins than levels, cut short";
    const WeaponRuns& axe = runs.at({"axe", "2-1"});
    EXPECT_EQ(axe.kills, 1011);
    EXPECT_EQ(axe.seconds, 771);
    EXPECT_EQ(axe.attack, 20);
    EXPECT_EQ(axe.levels, 2);
    EXPECT_EQ(axe.wins, 1);
    EXPECT_EQ(runs.at({"hammer", "3-3"}).kills, 2051);
    EXPECT_EQ(again.tally().lossesInARow, 4) << "the live chapter's losses in a row go on from start to start";
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace quorvex::tests::WeaponChoiceTest
