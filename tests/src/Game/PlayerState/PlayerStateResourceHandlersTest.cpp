/*
 * Checks the handlers that change and read the wallet, gear duplicate and energy fields of the
 * player record. A test puts the record in a known state with Edit, sends a request to the
 * handlers, then reads the result back from the system that shares that record. The system's
 * internal revision tells whether a call marked the record as changed, so tests take it after
 * setup and before the call. Time comes from two places: refill stamps use the harness's fixed
 * time, while the daily option reset follows platform::Clock, which tests replace with a fake.
 */
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;
namespace quorvex::tests::PlayerStateResourceHandlersTest {

using platform::DateTime;
using platform::DateTimeKind;

namespace {

// 2^40 = 1099511627776 is past the 32-bit maximum of 2147483647, so it shows which fields are
// stored in 64 bits and which saturate.
constexpr int64_t BIG = int64_t{1} << 40;

// Member order matters: the handlers take a reference to *system, so the system has to be built
// before them and destroyed after them.
struct PlayerStateResourceHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::unique_ptr<PlayerStateSystem> system = Make();
    PlayerStateResourceHandlers handlers{*system, services};

    // Changes a copy and sends it back as an overwrite, so the edit goes through the system and
    // raises the revision like other changes. Read a baseline revision after this call, not before
    // it.
    void Edit(const std::function<void(PlayerState&)>& edit) {
        auto state = system->State();
        edit(state);
        system->Invoke(PlayerStateOverwriteRequest{state});
    }
};

}  // namespace

// Table test: a case sends one request in invoke and inspects the resulting record in check. The
// loop at the end adds the rule common to the whole table, that one request raises the revision by
// exactly one.
TEST_F(PlayerStateResourceHandlersTest, UpdatesStoreTheirFieldsSaturatedAndMarkChanged) {
    struct Case {
        const char* name;
        std::function<void(PlayerStateResourceHandlers&)> invoke;
        std::function<void(const PlayerState&)> check;
    };
    const Case cases[] = {
        {"wallets",
         [](auto& h) {
             PlayerStateUpdateWalletsRequest r;
             r.coinAmount = BIG;
             // The allowance arrives as a decimal but is stored whole: 12.9 becomes 12, so the
             // fraction is dropped rather than rounded up to 13.
             r.coinsInAllowance = platform::Decimal::Parse("12.9");
             r.energyAmount = 77;
             r.gemsAmount = 6;
             r.experienceAmount = 8;
             r.remnantAmount = 9;
             r.gearDuplicatesAmount = 1234;
             r.reviveTokensAmount = BIG;
             r.silverCrateKeysAmount = 3;
             // A negative amount tests the lower end: a 32-bit key count stops at its minimum
             // instead of wrapping, and the handler does not raise it to zero.
             r.goldCrateKeysAmount = -BIG;
             r.questTokensAmount = BIG;
             h.Invoke(r);
         },
         [](const PlayerState& s) {
             EXPECT_EQ(s.coins, BIG);
             EXPECT_EQ(s.coinsInAllowance, 12);
             EXPECT_EQ(s.energy, 77);
             EXPECT_EQ(s.gems, 6);
             EXPECT_EQ(s.experience, 8);
             EXPECT_EQ(s.remnant, 9);
             // The 1234 sent as gearDuplicatesAmount does not show up here. Duplicate counts are
             // set through the two gear duplicate requests further down.
             EXPECT_EQ(s.gearDuplicates, 0);
             // 2^40 does not fit this 32-bit field, so it saturates; a plain narrowing would keep
             // the low 32 bits, which are 0.
             EXPECT_EQ(s.reviveTokens, std::numeric_limits<int32_t>::max());
             EXPECT_EQ(s.silverCrateKeys, 3);
             EXPECT_EQ(s.goldCrateKeys, std::numeric_limits<int32_t>::min());
             // Quest tokens are held in 64 bits, so the same amount that saturates revive tokens
             // is kept whole.
             EXPECT_EQ(s.questTokens, BIG);
         }},
        {"resources", [](auto& h) { h.Invoke(PlayerStateUpdateResourcesRequest{5, BIG}); },
         [](const PlayerState& s) {
             EXPECT_EQ(s.coins, 5);
             EXPECT_EQ(s.gems, BIG);
         }},
        {"lifetime coins", [](auto& h) { h.Invoke(PlayerStateIncrementLifetimeRequest{ResourceType::Coins, BIG}); },
         [](const PlayerState& s) { EXPECT_EQ(s.lifetimeCoins, BIG); }},
        {"lifetime gems", [](auto& h) { h.Invoke(PlayerStateIncrementLifetimeRequest{ResourceType::Gems, 4}); },
         [](const PlayerState& s) { EXPECT_EQ(s.lifetimeGems, 4); }},
        {"negative lifetime delta", [](auto& h) { h.Invoke(PlayerStateIncrementLifetimeRequest{ResourceType::Coins, -4}); },
         [](const PlayerState& s) { EXPECT_EQ(s.lifetimeCoins, 0); }},
        {"rare duplicates", [](auto& h) { h.Invoke(PlayerStateUpdateGearDuplicatesRequest{GearRarityType::Rare, 11}); },
         [](const PlayerState& s) { EXPECT_EQ(s.rareGearDuplicates, 11); }},
        {"common duplicates", [](auto& h) { h.Invoke(PlayerStateUpdateGearDuplicatesRequest{GearRarityType::Common, BIG}); },
         [](const PlayerState& s) { EXPECT_EQ(s.gearDuplicates, BIG); }},
        {"unknown rarity", [](auto& h) { h.Invoke(PlayerStateUpdateGearDuplicatesRequest{static_cast<GearRarityType>(9), 5}); },
         [](const PlayerState& s) { EXPECT_EQ(s.gearDuplicates + s.uncommonGearDuplicates + s.mythicalGearDuplicates, 0); }},
        {"all duplicates", [](auto& h) { h.Invoke(PlayerStateUpdateAllGearDuplicatesRequest{1, 2, 3, 4, 5, BIG}); },
         [](const PlayerState& s) {
             // gearDuplicates is the common count, as the single Common update above also shows.
             // It is 64 bits wide, while the mythical count is 32 bits and saturates.
             EXPECT_EQ(s.gearDuplicates, 1);
             EXPECT_EQ(s.uncommonGearDuplicates, 2);
             EXPECT_EQ(s.legendaryGearDuplicates, 5);
             EXPECT_EQ(s.mythicalGearDuplicates, std::numeric_limits<int32_t>::max());
         }},
        {"refill capped", [](auto& h) { h.Invoke(PlayerStateRefillEnergyRequest{2, 5, 100, 0}); },
         [](const PlayerState& s) {
             // Energy starts at 95 from the loop's setup; 2 times 5 adds 10, and the sum of 105 is
             // cut to the cap of 100.
             EXPECT_EQ(s.energy, 100);
             // A time of 0 in the request means the current UTC time is stamped; the next case
             // passes 7 and that value is stored unchanged.
             EXPECT_EQ(s.lastEnergyRefillTimeSpan, test_support::UTC_NOW_MS);
         }},
        {"refill product past 32 bits",
         [](auto& h) { h.Invoke(PlayerStateRefillEnergyRequest{1 << 20, 1 << 20, std::numeric_limits<int32_t>::max(), 7}); },
         [](const PlayerState& s) {
             // 2^20 times 2^20 is 2^40, so the product has to be formed in 64 bits before the cap
             // applies. In 32 bits it would overflow and the energy would come out wrong.
             EXPECT_EQ(s.energy, std::numeric_limits<int32_t>::max());
             EXPECT_EQ(s.lastEnergyRefillTimeSpan, 7);
         }},
        {"energy timer reset", [](auto& h) { h.Invoke(PlayerStateEnergyResetTimerRequest{}); },
         [](const PlayerState& s) { EXPECT_EQ(s.lastEnergyRefillTimeSpan, test_support::UTC_NOW_MS); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again from the default profile keeps one case's values out of the next. Energy
        // is set to 95 so that the refill has room below its cap of 100.
        Edit([](PlayerState& s) {
            s = DefaultPlayerState::GetDefault();
            s.energy = 95;
        });
        const auto revision = system->InternalRevision();
        c.invoke(handlers);
        // Holds even where the checked fields do not move, as with the negative lifetime delta and
        // the unknown rarity: the request still counts as one change.
        EXPECT_EQ(system->InternalRevision(), revision + 1);
        c.check(system->State());
    }
}

// Gives the fields different values from 1 to 12, so a read that returns the wrong field gives a
// wrong number, and then checks that reading leaves the revision alone.
TEST_F(PlayerStateResourceHandlersTest, ReadsAnswerFromTheRecord) {
    Edit([](PlayerState& s) {
        s.coins = 1;
        s.energy = 2;
        s.gems = 3;
        s.experience = 4;
        s.remnant = 5;
        s.gearDuplicates = 6;
        s.silverCrateKeys = 7;
        s.goldCrateKeys = 8;
        s.uncommonGearDuplicates = 9;
        s.rareGearDuplicates = 10;
        s.mythicalGearDuplicates = 11;
        s.lastEnergyRefillTimeSpan = 12;
    });
    const auto revision = system->InternalRevision();
    const auto resources = handlers.Invoke(PlayerStateGetResourcesRequest{});
    // The five fields hold 1 to 5, which add up to 15.
    EXPECT_EQ(resources.coins + resources.energy + resources.gems + resources.experience + resources.remnant, 15);
    EXPECT_EQ(resources.gearDuplicates, 6);
    EXPECT_EQ(resources.silverCrateKeys, 7);
    EXPECT_EQ(resources.goldCrateKeys, 8);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetGearDuplicatesRequest{GearRarityType::Common}).amount, 6);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetGearDuplicatesRequest{GearRarityType::Rare}).amount, 10);
    // A rarity without a count of its own reads as 0 instead of raising an error.
    EXPECT_EQ(handlers.Invoke(PlayerStateGetGearDuplicatesRequest{static_cast<GearRarityType>(9)}).amount, 0);
    const auto all = handlers.Invoke(PlayerStateGetAllGearDuplicatesRequest{});
    EXPECT_EQ(all.uncommonGearDuplicates, 9);
    EXPECT_EQ(all.mythicalGearDuplicates, 11);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetLastEnergyRefillRequest{}).lastEnergyRefillTimeSpan, 12);
    EXPECT_EQ(handlers.GetCurrentXp(), 4);
    EXPECT_EQ(system->InternalRevision(), revision);
}

// Covers asking about and spending the two extra energy options. With usedAd the ad count decides,
// otherwise the buy count. An option is available when its count is not zero, so a negative count
// also answers yes. Spending takes one from the chosen count, for example ad 2 to 1, and leaves
// the other as it was.
TEST_F(PlayerStateResourceHandlersTest, ExtraEnergyOptionsFollowTheDecisionTable) {
    // buy and ad are the counts before the call; first and second are the counts in the answer;
    // buyAfter and adAfter are what the record holds afterwards; marks says whether the revision
    // moved.
    struct Case {
        bool usedAd, askOnly;
        int32_t buy, ad;
        bool can;
        int32_t first, second;
        int32_t buyAfter, adAfter;
        bool marks;
    };
    // Two results are easy to miss. A refused spend answers 0 and 0 although the record keeps its
    // counts, as in the fifth row, where 3 and 0 stay stored. Asking about an ad with uses left
    // marks the record although no count changes, as in the first row.
    const Case cases[] = {
        {true, true, 3, 2, true, 3, 2, 3, 2, true},     {true, false, 3, 2, true, 3, 1, 3, 1, true},
        {true, true, 3, 0, false, 3, 0, 3, 0, false},   {true, true, 3, -1, true, 3, -1, 3, -1, false},
        {true, false, 3, 0, false, 0, 0, 3, 0, false},  {false, false, 3, 2, true, 2, 2, 2, 2, true},
        {false, false, 0, 2, false, 0, 0, 0, 2, false}, {false, true, -2, 2, true, -2, 2, -2, 2, false},
        {false, true, 0, 2, false, 0, 2, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "usedAd " << c.usedAd << " askOnly " << c.askOnly << " B " << c.buy
                                          << " A " << c.ad);
        // The negative counts in the table survive this overwrite as given, so the handler really
        // sees -1 and -2.
        Edit([&](PlayerState& s) {
            s.remainingEnergyBuyOption = c.buy;
            s.remainingEnergyAdOption = c.ad;
        });
        const auto revision = system->InternalRevision();
        const auto answer = handlers.Invoke(PlayerStateCanAddEnergyRequest{c.usedAd, c.askOnly});
        EXPECT_EQ(answer.canPurchaseEnergy, c.can);
        EXPECT_EQ(answer.firstOptionAvailableUses, c.first);
        EXPECT_EQ(answer.secondOptionAvailableUses, c.second);
        EXPECT_EQ(system->State().remainingEnergyBuyOption, c.buyAfter);
        EXPECT_EQ(system->State().remainingEnergyAdOption, c.adAfter);
        EXPECT_EQ(system->InternalRevision() != revision, c.marks);
    }
}

// The uses can be set once per UTC day. A second call on that day reports failure, keeps the first
// values and does not mark the record.
TEST_F(PlayerStateResourceHandlersTest, EnergyOptionUsesAreSetOncePerUtcDay) {
    // One hour before midnight UTC, so a small step of the clock is enough to reach the next day.
    auto clock = std::make_shared<platform::FakeClock>(DateTime(2024, 3, 1, 23, 0, 0, 0, DateTimeKind::Utc));
    platform::Clock::Override scoped(clock);
    EXPECT_TRUE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{2, 3}).success);
    // The day is stored as year times 1000 plus day of the year. In the leap year 2024, 1 March is
    // 31 + 29 + 1 = 61, which gives 2024061.
    EXPECT_EQ(system->State().lastDayEnergyOptionReset, 2024061);
    const auto revision = system->InternalRevision();
    EXPECT_FALSE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{9, 9}).success);
    EXPECT_EQ(system->State().remainingEnergyBuyOption, 2);
    EXPECT_EQ(system->State().remainingEnergyAdOption, 3);
    EXPECT_EQ(system->InternalRevision(), revision);
    // 23:00 plus two hours is 01:00 on 2 March, day 62. Less than 24 hours have passed, so it is
    // the calendar day that counts and not the time since the last set.
    clock->Advance(platform::TimeSpan::FromHours(2));
    EXPECT_TRUE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{9, 8}).success);
    EXPECT_EQ(system->State().remainingEnergyAdOption, 8);
}

TEST_F(PlayerStateResourceHandlersTest, EnergyOptionUsesResetOnTheSameDayOfTheYearAYearLaterAndAfterAnOldDayNumber) {
    // 2025 is not a leap year, so day 61 falls on 2 March: 31 + 28 + 2.
    auto clock = std::make_shared<platform::FakeClock>(DateTime(2025, 3, 2, 10, 0, 0, 0, DateTimeKind::Utc));
    platform::Clock::Override scoped(clock);
    EXPECT_TRUE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{2, 3}).success);
    clock->SetUtcNow(DateTime(2026, 3, 2, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{4, 5}).success) << "day 61 again, a year later";
    EXPECT_EQ(system->State().remainingEnergyBuyOption, 4);
    EXPECT_EQ(system->State().lastDayEnergyOptionReset, 2026061);

    // A profile written before the year was stored holds the day of the year alone.
    Edit([](PlayerState& s) { s.lastDayEnergyOptionReset = 61; });
    // The bare 61 differs from today's 2026061, so it counts as another day and the set goes
    // through.
    EXPECT_TRUE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{6, 7}).success);
    EXPECT_EQ(system->State().remainingEnergyAdOption, 7);
    // The set just before stored the full day number over the old one, so the once-a-day rule
    // holds again at once.
    EXPECT_FALSE(handlers.Invoke(PlayerStateSetEnergyOptionUsesRequest{9, 9}).success);
}

}  // namespace quorvex::tests::PlayerStateResourceHandlersTest
