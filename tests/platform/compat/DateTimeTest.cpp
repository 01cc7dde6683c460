/*
 * Checks DateTime and TimeSpan arithmetic: ticks and calendar parts, Unix milliseconds, range
 * limits, zone conversion and the text of spans. A date is a count of 100 ns ticks from the start
 * of year 1 together with a kind, and comparison looks at the ticks alone. Tests that depend on
 * the current time or zone install a FakeClock through Clock::Override, which must stay in scope
 * while the conversions run.
 */
#include "platform/compat/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"

using namespace platform;

TEST(DateTime, TicksAndPartsOfKnownDates) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Includes both ends of the range and a leap year: 29 February is day 31 + 29 = 60, and 31
    // December 2024 is day 366.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
        {2024, 1, 1, 0, 0, 0, 0, 638396640000000000, DayOfWeek::Monday, 1},
        {2024, 2, 29, 23, 59, 59, 999, 638448479999990000, DayOfWeek::Thursday, 60},
        {2024, 12, 31, 12, 0, 0, 0, 638712432000000000, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(d.Ticks(), c.ticks) << c.year;
        // Rebuilt from the ticks alone, so the parts below are worked out and not remembered from
        // the constructor.
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
    }
    // The last tick of year 9999, which is 9999 ticks after the .999 ms case in the table.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
}

// Leaving the range from year 1 to year 9999 raises an exception and does not wrap around. Parts
// that form no date raise the same type, such as 29 February 2023 or hour 24.
TEST(DateTime, OutOfRangeRaises) {
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), ArgumentOutOfRangeException);
    // Far beyond a 64-bit integer. The size has to be checked while it is still a double, because
    // converting such a value is undefined in C++.
    EXPECT_THROW(DateTime::MaxValue.AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue.AddYears(1), ArgumentOutOfRangeException);
}

TEST(DateTime, UnixMillisecondsBothWays) {
    EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToUnixMilliseconds(), 0);
    EXPECT_EQ(DateTime(2024, 12, 18, DateTimeKind::Utc).ToUnixMilliseconds(), 1734480000000);
    // The clock value counts as UTC whatever the kind.
    EXPECT_EQ(DateTime(2024, 12, 18, DateTimeKind::Local).ToUnixMilliseconds(), 1734480000000);
    // One millisecond before 1970 is -1, so times before the epoch count downwards.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).ToUnixMilliseconds(), -1);

    const DateTime back = DateTime::FromUnixMilliseconds(1734480000000);
    EXPECT_EQ(back, DateTime(2024, 12, 18));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0, DateTimeKind::Unspecified).Kind(), DateTimeKind::Unspecified);
    // The start of year 1 is 621355968000000000 ticks before 1970, and at 10000 ticks to the
    // millisecond that gives this number. One millisecond earlier is out of range.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-62135596800000).Ticks(), 0);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(-62135596800001), ArgumentOutOfRangeException);
    // The first millisecond of year 10000. The value one below it is the last that fits.
    EXPECT_THROW(DateTime::FromUnixMilliseconds(253402300800000), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime::FromUnixMilliseconds(253402300799999));
}

TEST(DateTime, ArithmeticAndComparison) {
    const DateTime start(2024, 1, 31, 10, 30, 0);
    // A day the target month lacks becomes that month's last day: 31 January plus one month is 29
    // February 2024, and two months back is 30 November. Adding a year to 29 February gives the
    // 28th in the same way.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 30, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 30, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Fractions count: a day and a half from 31 January 10:30 is 1 February 22:30.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 30, 0));
    EXPECT_EQ(start.AddHours(-10.5), DateTime(2024, 1, 31));
    // Half a millisecond is 5000 ticks and is not rounded to a whole millisecond.
    EXPECT_EQ(start.AddMilliseconds(0.5).Ticks() - start.Ticks(), 5000);
    EXPECT_EQ(start.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(start.TimeOfDay(), TimeSpan(10, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    // Kind keeps through arithmetic and is ignored by comparison.
    const DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(utc, DateTime(2024, 1, 1, 0, 0, 1));
}

// The next midnight lies strictly after the given time. Exactly at midnight the answer is a day
// ahead, and on a Sunday the next Sunday is a full week ahead.
TEST(DateTime, MidnightsFollowTheWeek) {
    struct Case {
        DateTime now;
        DateTime nextMidnight;
        DateTime nextSunday;
    };
    const Case cases[] = {
        {DateTime(2024, 12, 14, 23, 59, 0), DateTime(2024, 12, 15), DateTime(2024, 12, 15)},  // Saturday
        {DateTime(2024, 12, 15, 10, 0, 0), DateTime(2024, 12, 16), DateTime(2024, 12, 22)},   // Sunday: a week ahead
        {DateTime(2024, 12, 15), DateTime(2024, 12, 16), DateTime(2024, 12, 22)},             // Sunday midnight itself
        {DateTime(2024, 12, 31, 8, 0, 0), DateTime(2025, 1, 1), DateTime(2025, 1, 5)},        // Tuesday across the year
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.now.NextMidnight(), c.nextMidnight) << c.now.ToString();
        EXPECT_EQ(c.now.NextSundayMidnight(), c.nextSunday) << c.now.ToString();
    }
}

TEST(DateTime, NowAndZoneConversionsUseTheProcessClock) {
    // UTC noon in a zone two hours ahead, so the local time is 14:00.
    auto clock = std::make_shared<FakeClock>(DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    Clock::Override scope(clock);

    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 1));

    const DateTime wall(2024, 6, 1, 14, 0, 0);  // Unspecified counts as Local
    EXPECT_EQ(wall.ToUniversalTime(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(wall.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(wall.ToLocalTime(), DateTime(2024, 6, 1, 16, 0, 0));  // and as Utc the other way
    const DateTime utc = DateTime::SpecifyKind(wall, DateTimeKind::Utc);
    // A value already marked Utc is not shifted again, so converting twice does no harm.
    EXPECT_EQ(utc.ToUniversalTime(), wall);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);

    // The clock is asked on each call: 12:00 plus 90 minutes reads as 13:30.
    clock->Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 13, 30, 0));
    // Conversions saturate at the ends instead of failing.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST(DateTime, DaylightRuleConvertsEachSide) {
    // Offset +1 h in winter and +2 h from 2024-03-31 01:00 UTC to 2024-10-27 01:00 UTC.
    auto clock = std::make_shared<FakeClock>();
    // The rule takes a UTC time. Going from local to UTC therefore has to find the offset that
    // fits the wall time: 12:00 in January gives 11:00, and 12:00 in July gives 10:00.
    clock->SetOffsetRule([](DateTime utc) {
        const bool summer = utc >= DateTime(2024, 3, 31, 1, 0, 0) && utc < DateTime(2024, 10, 27, 1, 0, 0);
        return TimeSpan(summer ? 2 : 1, 0, 0);
    });
    Clock::Override scope(clock);
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 7, 15, 10, 0, 0));
    // One minute apart in UTC, yet the local time goes from 01:59 to 03:00, because the hour
    // between is skipped in spring.
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 59, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 1, 59, 0));
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 3, 0, 0));

    // Sets the clock by wall time. July is at +2 h, so 09:00 local is 07:00 UTC.
    clock->SetLocalNow(DateTime(2024, 7, 1, 9, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 7, 1, 7, 0, 0));
}

TEST(TimeSpan, PartsTotalsAndText) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        const char* text;
    };
    // With three arguments the constructor takes hours, minutes and seconds; with four or five it
    // starts at days, and a single one is ticks. Parts carry over, so 25 hours is one day and one
    // hour. In a negative span each part that is not zero is negative: -90 seconds is -1 minute
    // and -30 seconds, while the text has one sign in front.
    const Case cases[] = {
        {TimeSpan(0, 25, 0, 0), 1, 1, 0, 0, 0, "1.01:00:00"},
        {TimeSpan(1, 2, 3), 0, 1, 2, 3, 0, "01:02:03"},
        {TimeSpan::FromMilliseconds(5400000), 0, 1, 30, 0, 0, "01:30:00"},
        {-TimeSpan(1, 2, 3, 4, 500), -1, -2, -3, -4, -500, "-1.02:03:04.5000000"},
        {TimeSpan(0, 0, 0, -90), 0, 0, -1, -30, 0, "-00:01:30"},
        {TimeSpan(1), 0, 0, 0, 0, 0, "00:00:00.0000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.text;
        EXPECT_EQ(c.span.Hours(), c.hours) << c.text;
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.text;
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.text;
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.text;
        EXPECT_EQ(c.span.ToString(), c.text);
    }
    EXPECT_DOUBLE_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.5).TotalMilliseconds(), 1500);
    // This is half a tick, and it comes out as 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);  // to the nearest tick
    // The smallest span has no positive counterpart in 64 bits, so its text cannot be made by
    // negating it first. For the same reason the negation below raises an exception.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    // NaN is not a size at all, so it raises an argument error and not an overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue, OverflowException);
}
