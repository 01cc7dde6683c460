/*
 * Covers the rating prompt and ad reward parts of the profile through their requests. Times come
 * from the harness's local clock, which the tests move by hand between calls, and are kept in the
 * profile as ticks. Opening and closing the prompt each record a time, and the hours since the
 * last prompt are worked out from those two.
 */
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"

#include <gtest/gtest.h>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateRateUsHandlersTest {

namespace {

constexpr int64_t MINUTE_MS = 60'000;

struct PlayerStateRateUsHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::unique_ptr<PlayerStateSystem> system = Make();
    PlayerStateRateUsHandlers handlers{*system};

    // The kind is Unspecified because these are local readings with no zone attached.
    platform::DateTime LocalAt(int64_t ms) { return platform::DateTime::FromUnixMilliseconds(ms, platform::DateTimeKind::Unspecified); }
};

}  // namespace

TEST_F(PlayerStateRateUsHandlersTest, OpenAndCloseStoreLocalTicksAndResetTheStars) {
    // The cooldown goes in as a date and comes back as ticks. The 4 stars stored with it give the
    // later open something to clear.
    handlers.Invoke(PlayerStateSetRateUsCooldownRequest{LocalAt(test_support::LOCAL_NOW_MS + 90 * MINUTE_MS), 4});
    EXPECT_EQ(handlers.Invoke(PlayerStateGetRateUsCooldownRequest{}).rateUsNextCooldown,
              LocalAt(test_support::LOCAL_NOW_MS + 90 * MINUTE_MS).Ticks());
    EXPECT_EQ(handlers.Invoke(PlayerStateGetRateUsOpenClosedTimesRequest{}).starsFromPreviousRateFlow, 4);

    handlers.Invoke(PlayerStateRateUsRegisterOpenRequest{});
    // The clock moves between the two requests so that the open and close times differ and cannot
    // be mixed up unnoticed.
    services->localNowMs += 5 * MINUTE_MS;
    handlers.Invoke(PlayerStateRateUsRegisterCloseRequest{});
    const auto times = handlers.Invoke(PlayerStateGetRateUsOpenClosedTimesRequest{});
    EXPECT_EQ(times.rateUsLastOpenTime, LocalAt(test_support::LOCAL_NOW_MS));
    EXPECT_EQ(times.rateUsLastClosedTime, LocalAt(test_support::LOCAL_NOW_MS + 5 * MINUTE_MS));
    EXPECT_EQ(times.starsFromPreviousRateFlow, 0) << "opening the flow forgets the previous rating";

    EXPECT_FALSE(handlers.Invoke(PlayerStateGetRateUsWasRatedRequest{}).wasGameRated);
    handlers.Invoke(PlayerStateSetRateUsCompletedRequest{});
    EXPECT_TRUE(handlers.Invoke(PlayerStateGetRateUsWasRatedRequest{}).wasGameRated);
}

TEST_F(PlayerStateRateUsHandlersTest, HoursSinceTheLastFlowCountFromTheLaterOfOpenAndClose) {
    const int64_t start = test_support::LOCAL_NOW_MS;
    struct Case {
        int64_t openAt, closeAt, now, hours;
    };
    // Hours are whole and rounded down. In the second row the close lies before the open: counting
    // from the close would give 69 minutes and so 1 hour, but the later open gives 59 minutes and
    // 0. The third row passes a full day and expects 25, so the result is the total, not an hour
    // of the day.
    const Case cases[] = {
        {start, start + 10 * MINUTE_MS, start + 100 * MINUTE_MS, 1},  // 90 minutes after the close
        {start + 10 * MINUTE_MS, start, start + 69 * MINUTE_MS, 0},   // 59 minutes after the open
        {start, start, start + 25 * 60 * MINUTE_MS, 25},
    };
    for (const auto& c : cases) {
        services->localNowMs = c.openAt;
        handlers.Invoke(PlayerStateRateUsRegisterOpenRequest{});
        services->localNowMs = c.closeAt;
        handlers.Invoke(PlayerStateRateUsRegisterCloseRequest{});
        services->localNowMs = c.now;
        EXPECT_EQ(handlers.Invoke(PlayerStateGetRateUsLastRatingRequest{}).hoursFromPreviousRateFlow, c.hours);
    }
}

TEST_F(PlayerStateRateUsHandlersTest, AdRewardCounterAndDateRoundTripAndMark) {
    const auto revision = system->InternalRevision();
    // The counter is unsigned: 4'000'000'000 is above the signed 32-bit limit of 2'147'483'647 but
    // fits in 32 unsigned bits.
    handlers.Invoke(PlayerStateSetAdRewardCounterRequest{4'000'000'000u});
    handlers.Invoke(PSSetLastAdRewardDateRequest{platform::DateTime(2026, 12, 24, 18, 30, 0)});
    EXPECT_EQ(system->InternalRevision(), revision + 2);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetAdRewardCounterRequest{}).Counter, 4'000'000'000u);
    EXPECT_EQ(handlers.Invoke(PSGetLastAdRewardDateRequest{}).Date, platform::DateTime(2026, 12, 24, 18, 30, 0));
    EXPECT_EQ(system->State().lastAdRewardDate, platform::DateTime(2026, 12, 24, 18, 30, 0).Ticks());
}

}  // namespace quorvex::tests::PlayerStateRateUsHandlersTest
