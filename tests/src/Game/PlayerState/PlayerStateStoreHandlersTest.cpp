/*
 * Checks the handlers behind crate counters and the daily case, which keep their data in the
 * player record. The tests call the store's setters and read back through its getters, and use the
 * system directly where they need the whole record or its revision. Shared rules run through them:
 * counters do not overflow, arrays grow to fit an index, negative indexes are ignored, and setters
 * mark the record as changed.
 */
#include "Game/PlayerState/Handlers/PlayerStateStoreHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateStoreHandlersTest {

namespace {

// The store refers to *system, so the system must stay declared first.
struct PlayerStateStoreHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::unique_ptr<PlayerStateSystem> system = Make();
    PlayerStateStoreHandlers store{*system, services};
};

}  // namespace

TEST_F(PlayerStateStoreHandlersTest, CrateCountersRiseSeparatelyAndTheOpenCountWrapsAfterTen) {
    // The flag picks the counter: true counts golden crate ads, as the goldenCrateAdsWatched field
    // in the next test confirms, and false the other crate's.
    store.IncrementCrateAdsWatched(true);
    store.IncrementCrateAdsWatched(true);
    store.IncrementCrateAdsWatched(false);
    EXPECT_EQ(store.GetCrateAdsWatched(true), 2);
    EXPECT_EQ(store.GetCrateAdsWatched(false), 1);
    store.ResetCrateAdsWatched();
    EXPECT_EQ(store.GetCrateAdsWatched(true) + store.GetCrateAdsWatched(false), 0);

    std::vector<int32_t> counts;
    for (int i = 0; i < 11; ++i) {
        store.IncrementGoldenCrateOpenCount();
        counts.push_back(store.GetGoldenCrateOpenCount());
    }
    // Eleven increments from 0 run up to 10 and then back to 0, so the cycle has eleven values and
    // 10 itself can be read.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
}

// Starts both counters at the 32-bit maximum, where adding one would overflow. The ad counter
// stays at the maximum, while the open counter goes back to 0, so its wrap has to catch values
// above 10 as well as 10 itself.
TEST_F(PlayerStateStoreHandlersTest, CountersStoredAtTheTopOfTheirRangeNeitherOverflowNorStick) {
    auto state = system->State();
    state.goldenCrateAdsWatched = std::numeric_limits<int32_t>::max();
    state.goldenCrateOpenCount = std::numeric_limits<int32_t>::max();
    system->Invoke(PlayerStateOverwriteRequest{state});
    store.IncrementCrateAdsWatched(true);
    store.IncrementGoldenCrateOpenCount();
    EXPECT_EQ(store.GetCrateAdsWatched(true), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetGoldenCrateOpenCount(), 0);
}

TEST_F(PlayerStateStoreHandlersTest, IndexedWritesGrowTheirArrayAndNegativeIndexesChangeNothing) {
    store.SetDailyCaseOpen(2, true);
    // Writing index 2 leaves six flags, but writing index 7 below gives eight, one more than the
    // index. The reward list has no such minimum and ends at the index written, with empty strings
    // in the gap.
    EXPECT_EQ(store.GetDailyCaseOpenStates(), (std::vector<bool>{false, false, true, false, false, false}));
    store.SetDailyCaseAcquired(7, true);
    EXPECT_EQ(store.GetDailyCaseAcquiredStates().size(), 8u);
    store.SetDailyCaseReward(2, "coins:50");
    EXPECT_EQ(store.GetDailyCaseRewards(), (std::vector<std::string>{"", "", "coins:50"}));

    struct Read {
        int32_t index;
        bool open;
        std::string reward;
    };
    // Index 2 was written, 9 lies past the end, -1 is negative and 0 is a gap entry. Reads outside
    // the array answer false or an empty string, so callers need not check the size first.
    for (const auto& r : {Read{2, true, "coins:50"}, Read{9, false, ""}, Read{-1, false, ""}, Read{0, false, ""}}) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(store.IsDailyCaseOpen(r.index), r.open);
        EXPECT_EQ(store.GetDailyCaseReward(r.index), r.reward);
    }
    EXPECT_TRUE(store.IsDailyCaseAcquired(7));
    EXPECT_FALSE(store.IsDailyCaseAcquired(8));

    // Comparing the whole record as well as the revision shows that a negative index neither
    // alters a field nor marks a change.
    const auto before = system->State();
    const auto revision = system->InternalRevision();
    store.SetDailyCaseAcquired(-1, true);
    store.SetDailyCaseOpen(-1, true);
    store.SetDailyCaseReward(-3, "gems:1");
    EXPECT_EQ(system->State(), before);
    EXPECT_EQ(system->InternalRevision(), revision);
}

TEST_F(PlayerStateStoreHandlersTest, ResetDailyCaseClearsThePeriodAndKeepsRewardsAndOrder) {
    store.SetDailyCaseRewards({"a", "b", "c"});
    store.SetDailyCaseOpenStates({true, false, true});
    // Two flags against three open states: the reset below clears each array at its own length.
    store.SetDailyCaseAcquiredStates({true, true});
    store.SetDailyCaseShuffledIndices({2, 0, 1});
    store.SetDailyCaseSpecialSlotChargesUsed(3);
    store.SetDailyCaseSpecialSlotTimerStart(12345);
    store.AddSavedDailyData({"Coins", 50, "", "", "", ""});
    store.AddSavedDailyData({"Gear", 1, "epic", "sword", "fire", "Weapon"});
    // Stops the test if an entry is absent, since the next line indexes the second one.
    ASSERT_EQ(store.GetSavedDailyData().size(), 2u);
    EXPECT_EQ(store.GetSavedDailyData()[1].assetId, "sword");

    const auto revision = system->InternalRevision();
    store.ResetDailyCase();
    // Asks for at least one mark, not exactly one, so the reset may be made of several changes.
    EXPECT_GT(system->InternalRevision(), revision);
    EXPECT_EQ(store.GetDailyCaseRewards(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(store.GetDailyCaseOpenStates(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(store.GetDailyCaseAcquiredStates(), (std::vector<bool>{false, false}));
    EXPECT_EQ(store.GetDailyCaseShuffledIndices(), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(store.GetDailyCaseSpecialSlotChargesUsed(), 0);
    EXPECT_EQ(store.GetDailyCaseSpecialSlotTimerStart(), 0);
    // The reset also stamps the current UTC time, while the special slot's timer start goes back
    // to 0.
    EXPECT_EQ(store.GetDailyCaseLastResetTime(), test_support::UTC_NOW_MS);
    EXPECT_TRUE(store.GetSavedDailyData().empty());
}

// Runs the setters one after another on the same record and expects one mark from each. A setter
// that skipped its mark would leave the new value unsaved until something else changed. An empty
// order counts as a change too.
TEST_F(PlayerStateStoreHandlersTest, EverySetterMarksTheRecord) {
    const std::function<void()> setters[] = {
        [&] { store.SetLastCrateAdsResetTime(5); },          [&] { store.SetDailyCaseLastResetTime(6); },
        [&] { store.SetDailyCaseSpecialSlotTimerStart(7); }, [&] { store.SetDailyCaseSpecialSlotChargesUsed(1); },
        [&] { store.ResetDailyCaseAcquiredStates(); },       [&] { store.SetDailyCaseShuffledIndices({}); },
    };
    for (const auto& set : setters) {
        const auto revision = system->InternalRevision();
        set();
        EXPECT_EQ(system->InternalRevision(), revision + 1);
    }
    EXPECT_EQ(store.GetLastCrateAdsResetTime(), 5);
    EXPECT_EQ(store.GetDailyCaseLastResetTime(), 6);
}

}  // namespace quorvex::tests::PlayerStateStoreHandlersTest
