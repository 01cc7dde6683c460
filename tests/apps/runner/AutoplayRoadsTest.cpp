#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutoplayRoads.h"

namespace quorvex::tests::AutoplayRoadsTest {

namespace {

bool Has(const std::vector<std::string>& rows, const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

// A rating puts the next ask off for weeks: a run's seed picks the one review it gives, and the
// other is no road of that run.
TEST(AutoplayRoads, TheRunsSeedPicksTheOneReviewItsRoadsHold) {
    struct Case {
        int32_t seed;
        bool good;
    };
    for (const Case c : {Case{1, true}, Case{7, true}, Case{8, false}, Case{-3, true}, Case{0, false}}) {
        AutoplayRoads::BeginRun(c.seed);
        const std::vector<std::string> roads = AutoplayRoads::OfRun();
        EXPECT_EQ(AutoplayRoads::GivesGoodReview(), c.good) << c.seed;
        EXPECT_TRUE(Has(roads, c.good ? "rate us with a good review" : "rate us with a bad review")) << c.seed;
        EXPECT_FALSE(Has(roads, c.good ? "rate us with a bad review" : "rate us with a good review")) << c.seed;
    }
}

TEST(AutoplayRoads, TheTableTellsWhenEachRoadWasFirstTakenAndWhichNever) {
    AutoplayRoads::FirstTaken() = {{"stale from another run", "day 9 09:00"}};
    AutoplayRoads::BeginRun(2);
    const size_t count = AutoplayRoads::OfRun().size();
    // A new run takes nothing over from the one before.
    EXPECT_EQ(AutoplayRoads::Table().front(), "roads: 0 of " + std::to_string(count) + " taken");
    AutoplayRoads::FirstTaken() = {{"the settings", "day 1 08:01"}, {"a weapon downgrade", "day 3 12:04"}, {"a typo road", "day 2 16:00"}};
    const std::vector<std::string> table = AutoplayRoads::Table();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front(), "roads: 2 of " + std::to_string(count) + " taken");
    EXPECT_TRUE(Has(table, "road: the settings, first on day 1 08:01"));
    EXPECT_TRUE(Has(table, "road: a weapon downgrade, first on day 3 12:04"));
    EXPECT_TRUE(Has(table, "road: rate us with a bad review, never taken"));
    // A road taken under a name the list does not know shows, so that the list cannot drift.
    EXPECT_EQ(table.back(), "road: a typo road, first on day 2 16:00, not a road of the list");
    // One row a road of the list, the count and the stray one.
    EXPECT_EQ(table.size(), count + 2);
}

}  // namespace

}  // namespace quorvex::tests::AutoplayRoadsTest
