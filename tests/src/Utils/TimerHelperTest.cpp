/*
 * Fixes the exact text of countdowns and of elapsed-time clocks. Remaining time is a clock below
 * 24 hours and at most two localised units from there on, while elapsed time stays in minutes and
 * seconds however long it runs. The wrapper for countdowns adds a flag telling whether the end has
 * been reached. Time that has run below zero is shown as zero in both.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/compat/DateTime.h"
#include "platform/compat/TimeSpan.h"
#include "Utils/TimerHelper.h"

using namespace quorvex;
namespace quorvex::tests::TimerHelperTest {

using platform::TimeSpan;

namespace {

// An unexpected key yields "?", so a wrong lookup shows up in the compared text.
std::string Localise(const std::string& key) {
    if (key == "SELLX.TIMER.HOUR.FORMAT") return "{0}h";
    if (key == "SELLX.TIMER.DAY.FORMAT") return "{0}d";
    if (key == "SELLX.TIMER.WEEK.FORMAT") return "{0}w";
    return "?";
}

}  // namespace

TEST(TimerHelper, RemainingTimeByHoursDaysAndWeeks) {
    struct Case {
        TimeSpan span;
        bool hideHours;
        bool hideMinutes;
        const char* text;
    };
    // The hide flags drop a field only when it is zero: 23:59:59 keeps all three, and 1 hour 5
    // seconds with minutes hidden reads "01:05". From a day up the flags are off in these rows, a
    // zero second unit is left out, and smaller units are cut, not rounded: 15 days 5 hours gives
    // "2w 1d".
    const Case cases[] = {
        {TimeSpan(1, 2, 3), false, false, "01:02:03"},
        {TimeSpan(0, 5, 7), true, false, "05:07"},
        {TimeSpan(0, 0, 9), true, true, "09"},
        {TimeSpan(1, 0, 5), false, true, "01:05"},
        {TimeSpan(0, 0, 9), false, false, "00:00:09"},
        {TimeSpan(23, 59, 59), true, true, "23:59:59"},
        {TimeSpan(24, 0, 0), false, false, "1d"},
        {TimeSpan(1, 3, 0, 0), false, false, "1d 3h"},
        {TimeSpan(6, 23, 59, 59), false, false, "6d 23h"},
        {TimeSpan(7, 0, 0, 0), false, false, "1w"},
        {TimeSpan(8, 12, 0, 0), false, false, "1w 1d"},
        {TimeSpan(15, 5, 0, 0), false, false, "2w 1d"},
        {TimeSpan(21, 0, 0, 0), false, false, "3w"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerHelper::FormatTimeSpan(c.span, c.hideHours, c.hideMinutes, Localise), c.text) << c.span.ToString();
    }
}

TEST(TimerHelper, ARemoteUnitFormatThatDoesNotFitShowsUnfilled) {
    // The format asks for argument {1} when a unit has only its count to give, so the raw text is
    // shown and the other unit is still filled in.
    const auto badDay = [](const std::string& key) -> std::string { return key == "SELLX.TIMER.DAY.FORMAT" ? "{1} days" : Localise(key); };
    EXPECT_EQ(TimerHelper::FormatTimeSpan(TimeSpan(2, 3, 0, 0), false, false, badDay), "{1} days 3h");
    EXPECT_EQ(TimerHelper::FormatTimeSpan(TimeSpan(9, 0, 0, 0), false, false, badDay), "1w {1} days");
}

TEST(TimerHelper, CountdownFinishesAtTheEnd) {
    const platform::DateTime end(2024, 5, 1, 12, 0, 0);
    using Result = std::pair<std::string, bool>;
    EXPECT_EQ(TimerHelper::UpdateTimerWrapper(end, end - TimeSpan(0, 0, 1), false, false, Localise), Result("00:00:01", false));
    // The end moment itself already counts as finished; an hour past it the text stays at zero.
    EXPECT_EQ(TimerHelper::UpdateTimerWrapper(end, end, false, false, Localise), Result("00:00:00", true));
    EXPECT_EQ(TimerHelper::UpdateTimerWrapper(end, end + TimeSpan(1, 0, 0), true, false, Localise), Result("00:00", true));
    EXPECT_EQ(TimerHelper::UpdateTimerWrapper(end, end, true, true, Localise), Result("00", true));
}

TEST(TimerHelper, ElapsedTimeInMinutesAndSeconds) {
    // Times are in milliseconds. Part seconds are cut off, so 59'999 still reads "59", and minutes
    // appear at 60'000 even when hidden.
    const int64_t start = 1'700'000'000'000;
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 75'000, false), "01:15");
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 42'000, true), "42");
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 59'999, true), "59");
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 60'000, true), "01:00");
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 42'000, false), "00:42");
    // Thirty days is beyond a 32-bit count of milliseconds.
    EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, start + 2'592'000'000, false), "43200:00");
}

TEST(TimerHelper, NegativeSpansShowZero) {
    struct Case {
        TimeSpan span;
        bool hideHours;
        bool hideMinutes;
        const char* text;
    };
    // Zero keeps the layout the flags ask for, and even minus nine days gives the clock form, not
    // week or day units.
    const Case cases[] = {
        {TimeSpan(0, 0, -5), false, false, "00:00:00"},
        {TimeSpan(-1, 0, -5), false, false, "00:00:00"},
        {TimeSpan(-1, 0, -5), true, false, "00:00"},
        {TimeSpan(-1, 0, -5), true, true, "00"},
        {TimeSpan(-9, 0, 0, 0), false, false, "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerHelper::FormatTimeSpan(c.span, c.hideHours, c.hideMinutes, Localise), c.text) << c.span.ToString();
    }
    const int64_t start = 1'700'000'000'000;
    // One millisecond before the start is enough to check the step just below zero.
    const struct {
        int64_t current;
        bool hideMinutes;
        const char* text;
    } elapsed[] = {{start - 75'000, false, "00:00"}, {start - 75'000, true, "00"}, {start - 1, false, "00:00"}};
    for (const auto& e : elapsed) {
        EXPECT_EQ(TimerHelper::FormatIncreasingTimer(start, e.current, e.hideMinutes), e.text) << start - e.current;
    }
}

}  // namespace quorvex::tests::TimerHelperTest
