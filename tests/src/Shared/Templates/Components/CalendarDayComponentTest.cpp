/*
 * Checks how a seven-day calendar popup turns a start date, the claimed days and the current time
 * into a state, an unlock time and a visible container per day. The fixture fixes the clock,
 * spawns the popup and resolves it once; GiveData then feeds the seven days, which read claimed
 * and add to missed. Later changes come from moving the clock and stepping the runtime, or from
 * calling UpdateState directly.
 */
#include "Shared/Templates/Components/CalendarDayComponent.h"

#include <gtest/gtest.h>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"

#include "src/Shared/Templates/TemplateTestSupport.h"

namespace quorvex::tests::CalendarDayComponentTest {

namespace {

using platform::DateTime;
using State = CalendarDayState;

// The calendar fixture in a zone two hours ahead of UTC, resolved once.
struct CalendarDayComponentTest : ::testing::Test {
    // 07:00 UTC is 09:00 local, the time the countdowns below start from.
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>(
        DateTime(2024, 12, 19, 7, 0, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(2));
    platform::Clock::Override clockOverride{clock};
    testing::TemplateWorld world;
    platform::GameObject* popup = world.Spawn("CalendarPopup");
    DynamicTemplate* view = popup->GetComponent<DynamicTemplate>();
    TemplateDataBag bag;
    CalendarDayComponent::DaySet claimed;
    CalendarDayComponent::DaySet missed;

    void SetUp() override {
        view->Initialize();
        world.Inject(*view, bag);
        ASSERT_TRUE(view->Resolve().empty());
    }
    CalendarDayComponent* Day(int day) { return testing::ComponentAt<CalendarDayComponent>(popup, "Day" + std::to_string(day)); }
    void GiveData(const DateTime& start) {
        for (int day = 1; day <= 7; ++day) {
            Day(day)->SetCalendarStartTime(start);
            // The days share both sets by pointer, so a day found missed shows up in the fixture's
            // missed set.
            Day(day)->UpdateCalendarProgress(DateTime::MinValue, &claimed, &missed);
        }
    }
    std::vector<State> States() {
        std::vector<State> states;
        for (int day = 1; day <= 7; ++day) states.push_back(Day(day)->currentState());
        return states;
    }
    std::vector<std::string> ShownContainers() {
        std::vector<std::string> shown;
        for (int day = 1; day <= 7; ++day) {
            for (const char* name : {"Claimable", "Locked", "Claimed", "Missed", "UnlockInX"}) {
                if (testing::Child(Day(day)->gameObject(), name)->activeSelf()) shown.push_back(name);
            }
        }
        return shown;
    }
};

TEST_F(CalendarDayComponentTest, TheSecondMorningShowsEveryState) {
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Day4/Number")->text(), "4");
    EXPECT_TRUE(ShownContainers().empty()) << "no state before the calendar's data";
    // Only 23 hours have passed at 09:00 on the 19th, yet it is day 2: local dates count, not full
    // days elapsed. Day 3 opens at the next midnight, 15 hours away.
    GiveData(DateTime(2024, 12, 18, 10, 0, 0));
    EXPECT_EQ(States(), (std::vector<State>{State::Missed, State::Claimable, State::UnlockInX, State::Locked, State::Locked,
                                            State::Locked, State::Locked}));
    EXPECT_EQ(missed, CalendarDayComponent::DaySet{1});
    EXPECT_EQ(Day(3)->unlockTime(), "2024-12-20 00:00:00");
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Day3/UnlockInX/Countdown")->text(), "15h 0m");
    EXPECT_EQ(Day(2)->unlockTime(), "");
    EXPECT_EQ(ShownContainers(), (std::vector<std::string>{"Missed", "Claimable", "UnlockInX", "Locked", "Locked", "Locked", "Locked"}));
}

TEST_F(CalendarDayComponentTest, ClaimedWinsAndTheCurrentDayStopsAtSeven) {
    claimed = {1, 3};
    // The 19th would be day 9 from this start; the current day stops at 7, so day 7 stays
    // claimable. Claimed days 1 and 3 are kept out of missed.
    GiveData(DateTime(2024, 12, 11, 8, 0, 0));
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Missed, State::Claimed, State::Missed, State::Missed,
                                            State::Missed, State::Claimable}));
    EXPECT_EQ(missed, (CalendarDayComponent::DaySet{2, 4, 5, 6}));
}

TEST_F(CalendarDayComponentTest, WithoutAStartTheFirstEvaluationStartsToday) {
    // SetCalendarStartTime is not called, so the 19th counts as day 1 and day 2 opens at the next
    // midnight.
    for (int day = 1; day <= 2; ++day) Day(day)->UpdateCalendarProgress(DateTime::MinValue, &claimed, &missed);
    EXPECT_EQ(Day(1)->currentState(), State::Claimable);
    EXPECT_EQ(Day(2)->currentState(), State::UnlockInX);
    EXPECT_EQ(Day(2)->unlockTime(), "2024-12-20 00:00:00");
}

TEST_F(CalendarDayComponentTest, ADayTurnsClaimableAtLocalMidnightWithinASecondOfGameTime) {
    GiveData(DateTime(2024, 12, 18, 10, 0, 0));
    auto* countdown = testing::ComponentAt<platform::TextLabel>(popup, "Day3/UnlockInX/Countdown");
    clock->SetLocalNow(DateTime(2024, 12, 19, 23, 59, 30));
    world.runtime.Step(0.5);
    EXPECT_EQ(countdown->text(), "0m 30s");
    clock->SetLocalNow(DateTime(2024, 12, 20, 0, 0, 1));
    // 0.5 + 0.25 is still under a second of game time, so the state check is not due. The four
    // steps after it add one second more and reach it.
    world.runtime.Step(0.25);
    EXPECT_EQ(Day(3)->currentState(), State::UnlockInX) << "states are checked once per second";
    EXPECT_EQ(countdown->text(), "0s") << "the countdown follows every frame";
    for (int i = 0; i < 4; ++i) world.runtime.Step(0.25);
    EXPECT_EQ(Day(3)->currentState(), State::Claimable);
    EXPECT_EQ(Day(2)->currentState(), State::Missed);
    EXPECT_TRUE(testing::Child(Day(3)->gameObject(), "Claimable")->activeSelf());
}

TEST_F(CalendarDayComponentTest, ExplicitStatesAndOddDays) {
    GiveData(DateTime(2024, 12, 18, 10, 0, 0));
    // One minute before the fixed 09:00, so the countdown stops at 0s instead of going negative.
    Day(5)->UpdateState(State::UnlockInX, "2024-12-19 08:59:00");
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Day5/UnlockInX/Countdown")->text(), "0s");
    // Text that is not a date is shown as it is.
    Day(6)->UpdateState(State::UnlockInX, "soon");
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Day6/UnlockInX/Countdown")->text(), "soon");
    // 49 hours 30 minutes ahead; days and hours are shown and the minutes dropped.
    Day(7)->UpdateState(State::UnlockInX, "2024-12-21 10:30:00");
    EXPECT_EQ(testing::ComponentAt<platform::TextLabel>(popup, "Day7/UnlockInX/Countdown")->text(), "2d 1h");

    // Day 0 lies outside the calendar and ends up Locked.
    Day(4)->_dayNumber = 0;
    Day(4)->SetCalendarStartTime(DateTime(2024, 12, 18, 10, 0, 0));
    EXPECT_EQ(Day(4)->currentState(), State::Locked);
    EXPECT_EQ(Day(1)->GetClaimButton()->resource(), "coins:100");
}

}  // namespace

}  // namespace quorvex::tests::CalendarDayComponentTest
