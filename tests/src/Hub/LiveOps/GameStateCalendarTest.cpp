/*
 * Covers the calendar state from reading its stored days to the reason it reports on closing. The
 * fixture seeds the event's state bag, Push opens the calendar over it, and the tests tap buttons
 * or move time and then read the bag, the store and the analytics. Two clocks are in play: the
 * overridden local clock decides which day is open, while the engine's clock decides when the
 * event ends. Bag values must be set before Push, since the state works from them as it opens.
 */
#include "Hub/LiveOps/GameStateCalendar.h"

#include <gtest/gtest.h>

#include "platform/compat/Clock.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/FakeClock.h"

#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "Shared/Templates/Components/CalendarDayComponent.h"
#include "Shared/Templates/Core/StateBag.h"
#include "src/Hub/LiveOps/SellXStateWorld.h"

namespace quorvex::tests::GameStateCalendarTest {

namespace {

constexpr const char* Calendar = "sellx_calendar";
using platform::DateTime;

TEST(CalendarDays, TextsReadAndWriteAsTheBagKeepsThem) {
    // Blanks are trimmed, the unreadable x is skipped and the second 1 merges into the set, which
    // leaves 1 and 3 in order.
    EXPECT_EQ(GameStateCalendar::ParseDaysString("3, 1,x,1"), (GameStateCalendar::DaySet{1, 3}));
    EXPECT_EQ(GameStateCalendar::ParseDaysString(""), GameStateCalendar::DaySet{});
    // 2.5 is no whole number and 99999999999 does not fit a 32-bit integer, so both are dropped.
    // The negative -2 reads as a number and stays.
    EXPECT_EQ(GameStateCalendar::ParseDaysString(" 7 ,2.5,99999999999,-2"), (GameStateCalendar::DaySet{-2, 7}));
    EXPECT_EQ(GameStateCalendar::SerializeDays({3, 1, 2}), "1,2,3");
    EXPECT_EQ(GameStateCalendar::SerializeDays({}), "");
}

// Local now is the fourth day of a calendar that started on 1 March: days 1 and 3 are claimed,
// day 2 is missed, day 4 is open.
struct GameStateCalendarTest : ::testing::Test {
    // Declared before the override that takes it. The override stays in force for the life of the
    // fixture.
    std::shared_ptr<platform::FakeClock> clock =
        std::make_shared<platform::FakeClock>(DateTime(2025, 3, 4, 10, 0, 0, 0, platform::DateTimeKind::Utc));
    platform::Clock::Override localClock{clock};
    sellxstates::World world;
    std::shared_ptr<SellXCalendarEvent> evt;

    void SetUp() override {
        world.popups.AddTemplate(Calendar, "Resources/SellX/Templates/sellx_calendar");
        world.Start([this](platform::ContainerBuilder& builder) {
            builder.Register<GameStateCalendar>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       return std::make_shared<GameStateCalendar>(world.clicks, world.popups.popups, world.analytics, world.popups.buttons,
                                                                  world.popups.sounds);
                   })
                .AsSelf();
        });
        auto event = sellxworld::Event("Calendar", "CalendarEvent");
        event.TemplateAssetId = Calendar;
        world.StartCampaign({event});
        evt = std::dynamic_pointer_cast<SellXCalendarEvent>(world.engine.EventNamed("Spring", "Calendar"));
        ASSERT_NE(evt, nullptr);
        // Deliberately untidy text: it reads as days 1 and 3, and the first claim writes it back
        // tidy, as 1,2,3 after day 2 is claimed.
        Bag().Set("ClaimedDays", "3, 1,x,1");
        Bag().Set("CalendarStartTime", "2025-03-01 09:00:00");
    }
    StateBag& Bag() { return evt->GetEventStateBag(); }
    // The marker tells a key that was never written from one that holds empty text.
    std::string Stored(const std::string& key) { return Bag().GetString(key, "<none>"); }
    // Ten frames pass before the task is handed back, so a state that fails to open can already be
    // complete when the caller gets it.
    platform::Task<> Push() {
        GameStateCalendar::Context ctx;
        ctx.evt = evt;
        ctx.placement = "calendar badge tapped";
        auto pushed = world.manager->EnqueuePushState<GameStateCalendar>(std::move(ctx));
        // The calendar opens with its window animation.
        world.Frames(10);
        return pushed;
    }
    CalendarDayComponent* Day(int day) {
        return popupworld::Child<CalendarDayComponent>(world.popups.popups->GetTemplate(Calendar), "Day" + std::to_string(day));
    }
    // Any count other than one comes back as text such as <0 reports>, so a comparison fails with
    // a readable value instead of an out-of-range access.
    std::string CloseSource() {
        auto closed = world.analytics->Named("calendar screen closed");
        if (closed.size() != 1) return "<" + std::to_string(closed.size()) + " reports>";
        const auto& source = closed[0].at("calendar_close_source");
        return source.has_value() ? std::any_cast<std::string>(source) : "<no value>";
    }
};

TEST_F(GameStateCalendarTest, AClaimIsOnRecordBeforeItsButtonGrantsEvenWhenTheGrantFails) {
    auto pushed = Push();
    ASSERT_NE(world.popups.popups->GetTemplate(Calendar), nullptr);
    EXPECT_EQ(Day(4)->currentState(), CalendarDayState::Claimable);
    std::vector<std::string> atGrant;
    // Runs at the moment the store is asked, and so captures what the bag held before the grant
    // had any outcome.
    world.popups.store->onRequest = [&] { atGrant.push_back(Stored("ClaimedDays") + " / " + Stored("CurrentDayIndex")); };
    world.popups.store->status = PurchaseStatusCode::Failed;
    world.Tap(Calendar, "Day2/ClaimButton");
    world.Frames(3);
    // One entry means one grant request. Day 2 was already in the bag and was already the current
    // index by then, although the day had been missed and the grant fails.
    EXPECT_EQ(atGrant, std::vector<std::string>{"1,2,3 / 2"});
    EXPECT_EQ(Stored("ClaimedDays"), "1,2,3");
    EXPECT_FALSE(pushed.IsCompleted()) << "a claim keeps the calendar open";

    world.popups.store->status = PurchaseStatusCode::Success;
    // Claims day 5 and then day 2 again: the index moves to 5 and back to 2, while the set gains
    // only the 5.
    world.Tap(Calendar, "Day5/ClaimButton");
    world.Frames(3);
    world.Tap(Calendar, "Day2/ClaimButton");
    world.Frames(3);
    EXPECT_EQ(Stored("CurrentDayIndex"), "2") << "the latest claim, not the highest day";
    EXPECT_EQ(Stored("ClaimedDays"), "1,2,3,5");
}

TEST_F(GameStateCalendarTest, TheCloseButtonAutoClaimsTheOpenDayOnly) {
    auto pushed = Push();
    EXPECT_EQ(world.analytics->Named("calendar screen opened").size(), 1u);
    world.Tap(Calendar, "CloseButton");
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    // Day 2 is missed and stays unclaimed; only the open day 4 joins 1 and 3.
    EXPECT_EQ(Stored("ClaimedDays"), "1,3,4");
    EXPECT_EQ(Stored("CurrentDayIndex"), "4");
    EXPECT_EQ(world.popups.wallet->balance[(ResourceKey{ResourceType::Coins, "Coins"})], 400) << "day 4's button granted its reward";
    EXPECT_EQ(CloseSource(), "x button");
    EXPECT_EQ(world.popups.popups->GetTemplate(Calendar), nullptr);
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

TEST_F(GameStateCalendarTest, TheBackKeyAndTheEventsEndAreTheirOwnSources) {
    auto pushed = Push();
    world.BackKey();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_EQ(CloseSource(), "back button");
    EXPECT_EQ(Stored("ClaimedDays"), "1,3,4") << "the back key closes like the close button";

    // CloseSource needs exactly one report, so the first closing is cleared. Day 4 is taken out of
    // the bag again, or the check that an expiry claims nothing would prove nothing.
    world.analytics->events.clear();
    Bag().Set("ClaimedDays", "1,3");
    auto again = Push();
    // Only the engine's clock moves. Locally it is still 4 March with day 4 open, so the closing
    // comes from the event's end.
    world.engine.clock->now = sellxworld::Utc(2025, 3, 9);
    world.Frames(30);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(CloseSource(), "event expired");
    EXPECT_EQ(Stored("ClaimedDays"), "1,3") << "an expiry claims nothing";
}

TEST_F(GameStateCalendarTest, AnOpenDayWithoutAClaimButtonIsRecordedAndGrantsNothing) {
    auto pushed = Push();
    // Possible only after Push, when the day's component exists. Closing then has no button to
    // press, so the claim is written without a store request.
    Day(4)->_claimButton = nullptr;
    world.Tap(Calendar, "CloseButton");
    world.Frames(3);
    EXPECT_EQ(Stored("ClaimedDays"), "1,3,4");
    EXPECT_TRUE(world.popups.store->requests.empty());
    EXPECT_TRUE(world.engine.Logged("[GameStateCalendar] Auto-claimed reward for day 4 (logical only - no claim button found)."));
}

TEST_F(GameStateCalendarTest, AnUnreadableStartIsReplacedByNow) {
    Bag().Set("CalendarStartTime", "yesterday");
    Push();
    EXPECT_EQ(Stored("CalendarStartTime"), platform::DateTimeFormat::Format(DateTime::Now(), "yyyy-MM-dd HH:mm:ss"));
    // With the start moved to now, today becomes day 1, which the seeded bag already lists as
    // claimed.
    EXPECT_EQ(Day(1)->currentState(), CalendarDayState::Claimed);
}

TEST_F(GameStateCalendarTest, EveryThirtySecondsTheDaysAreFedAgainAndNewlyMissedDaysStored) {
    Push();
    const std::string before = Stored("MissedDays");
    // One day on, local time is 5 March: the unclaimed day 4 turns into a missed day beside day 2,
    // and day 5 opens.
    clock->Advance(platform::TimeSpan(1, 0, 0, 0));
    world.Frames(20, 1.0);
    EXPECT_EQ(Stored("MissedDays"), before) << "stored only on the 30 s tick";
    // Twenty one-second frames fell short of the tick; eleven more make 31 and pass it.
    world.Frames(11, 1.0);
    EXPECT_EQ(Day(4)->currentState(), CalendarDayState::Missed);
    EXPECT_EQ(Day(5)->currentState(), CalendarDayState::Claimable);
    EXPECT_EQ(Stored("MissedDays"), "2,4");
    EXPECT_NE(before, "2,4");
}

TEST_F(GameStateCalendarTest, ResolutionErrorsReportEachAndNeitherOpenNorClose) {
    // Puts an offer popup's template under the calendar's id, so the template loads but does not
    // resolve as a calendar. The state then ends by itself and gives the template back.
    world.popups.AddTemplate(Calendar, "Resources/Templates/OfferPopup");
    auto pushed = Push();
    world.Frames(2);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_FALSE(world.analytics->Named("popup event error").empty());
    EXPECT_TRUE(world.analytics->Named("calendar screen opened").empty());
    EXPECT_TRUE(world.analytics->Named("calendar screen closed").empty());
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

}  // namespace

}  // namespace quorvex::tests::GameStateCalendarTest
