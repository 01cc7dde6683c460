#include <gtest/gtest.h>

#include "DayPlan.h"
#include "platform/io/StoredFile.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

namespace quorvex::tests::DayPlanTest {

// A plan larger than any the runner writes is not read: it is set aside and the days begin again,
// as after a plan played out.
TEST(DayPlan, APlanPastItsBoundIsSetAsideUnreadAndTheDaysBeginAgain) {
    TempFolder folder;
    const platform::DateTime first(2026, 1, 5, platform::DateTimeKind::Utc);
    Make(OddEntry::SparseHugeFile, folder / DayPlan::FileName);
    DayPlan plan = DayPlan::LoadOrBegin(folder.Path(), 1, first);
    EXPECT_FALSE(plan.Resumed());
    ASSERT_TRUE(plan.NextStart().has_value());
    EXPECT_EQ(plan.NextStart()->Ticks(), first.AddHours(8).Ticks());
    const auto copies = platform::StoredFile::SetAsideCopies(folder / DayPlan::FileName);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(copies[0]), platform::StoredFile::keptHeadBytes);
    EXPECT_TRUE(DayPlan::LoadOrBegin(folder.Path(), 1, first).Resumed()) << "the new plan reads back";
}

}  // namespace quorvex::tests::DayPlanTest
