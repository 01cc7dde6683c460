/*
 * Checks that a call log with a fixed capacity keeps the newest entries in order and counts those
 * it let go, first alone with plain numbers and then inside an attribution kit. The kit also keeps
 * a separate tally of events by name, which must stay complete after the log has dropped the calls
 * themselves. That tally has its own limit on distinct names, past which events are only counted
 * together.
 */
#include "platform/kits/KitCallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kits/attribution/StandInAttribution.h"

using namespace platform;

TEST(KitCallLog, KeepsTheLatestInOrderAndCountsTheRest) {
    struct Case {
        size_t cap;
        int pushed;
        std::vector<int> kept;
        uint64_t dropped;
    };
    // With a cap of 3 and 7 pushes, 0 to 3 are dropped and 4, 5 and 6 remain. Filling the log
    // exactly, as with 3 and 3, drops nothing.
    const Case cases[] = {
        {3, 0, {}, 0}, {3, 2, {0, 1}, 0}, {3, 3, {0, 1, 2}, 0}, {3, 7, {4, 5, 6}, 4}, {1, 3, {2}, 2},
    };
    for (const auto& c : cases) {
        const std::string label = "cap " + std::to_string(c.cap) + ", pushed " + std::to_string(c.pushed);
        KitCallLog<int> log(c.cap);
        for (int i = 0; i < c.pushed; ++i) log.push_back(i);
        EXPECT_EQ(log, c.kept) << label;
        EXPECT_EQ(std::vector<int>(log.begin(), log.end()), c.kept) << label;
        // The sizes must agree before the loop below indexes the log.
        ASSERT_EQ(log.size(), c.kept.size()) << label;
        EXPECT_EQ(log.empty(), c.kept.empty()) << label;
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(log[i], c.kept[i]) << label << ", entry " << i;
        if (!c.kept.empty()) {
            EXPECT_EQ(log.front(), c.kept.front()) << label;
            EXPECT_EQ(log.back(), c.kept.back()) << label;
        }
        EXPECT_EQ(log.dropped(), c.dropped) << label;
    }
}

TEST(KitCallLog, AnAttributionKitStaysAtTheCapWhileItsEventCountsStayWhole) {
    StandInAttribution kit;
    kit.Initialize();
    const int events = 1000;
    for (int i = 0; i < events; ++i) kit.Event("sng_level", {{"n", i}});

    const size_t cap = KitCallLog<>::DefaultCap;
    ASSERT_EQ(kit.calls().size(), cap);
    // Initialize is logged as well, so there are events + 1 calls in all. If the cap were 100, 901
    // would be dropped and the oldest one kept would be event 900.
    EXPECT_EQ(kit.calls().dropped(), static_cast<uint64_t>(events + 1 - cap));
    EXPECT_EQ(kit.calls().front(), (KitCall{"Event", {"sng_level", "{\"n\":" + std::to_string(events - cap) + "}"}}));
    EXPECT_EQ(kit.calls().back(), (KitCall{"Event", {"sng_level", "{\"n\":" + std::to_string(events - 1) + "}"}}));
    // The run report counts every event of a session, not only the ones the log still holds.
    EXPECT_EQ(kit.events().named(), (std::vector<NameCounts::Entry>{{"sng_level", events}}));
    EXPECT_EQ(kit.events().others(), 0);

    // Numbered names stop adding names at the limit and are counted together.
    for (size_t i = 0; i < StandInAttribution::MaxEventNames + 2; ++i)
        kit.Event("sng_chapter_" + std::to_string(i), {});
    ASSERT_EQ(kit.events().named().size(), StandInAttribution::MaxEventNames);
    EXPECT_EQ(kit.events().named()[1], (NameCounts::Entry{"sng_chapter_0", 1}));
    // "sng_level" already holds one place, so MaxEventNames - 1 of the MaxEventNames + 2 new names
    // fit and the last 3 are counted here.
    EXPECT_EQ(kit.events().others(), 3);
}
