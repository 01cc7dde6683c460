/*
 * Shows that a scope id is compared and hashed by its two names, case included, although it prints
 * them joined by a dot.
 */
#include "Data/SellXEventScopeId.h"

#include <gtest/gtest.h>

#include <unordered_map>

using namespace quorvex;

TEST(SellXEventScopeId, PrintsCampaignDotEvent) { EXPECT_EQ(SellXEventScopeId("a", "b").ToString(), "a.b"); }

TEST(SellXEventScopeId, IdsWithTheSameNamesKeyTheSameEntry) {
    std::unordered_map<SellXEventScopeId, int> states;
    states[SellXEventScopeId("spring", "calendar")] = 1;
    // A separately built id finds the entry made above, so 1 becomes 2 and no new entry appears.
    states[SellXEventScopeId("spring", "calendar")] += 1;
    states[SellXEventScopeId("spring", "Calendar")] = 7;
    states[SellXEventScopeId("spring.calendar", "")] = 9;
    EXPECT_EQ(states.size(), 3u);
    EXPECT_EQ(states.at(SellXEventScopeId("spring", "calendar")), 2);
    // The same printed text does not make two ids equal.
    EXPECT_NE(SellXEventScopeId("a.b", "c"), SellXEventScopeId("a", "b.c"));
}
