/*
 * Writes dates as text and reads them back, through exact patterns and through a general reader
 * that accepts several forms. An offset or a UTC mark in the text yields a UTC value, and text
 * without one yields an Unspecified wall time. The fixture replaces the process clock with a fake
 * one, so results that depend on the local zone do not vary with the machine.
 */
#include "platform/compat/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"

using namespace platform;

namespace quorvex::tests::DateTimeFormatTest {

namespace {

// Every test here runs in a zone of +02:00.
class DateTimeFormatTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test and the override ends with it, so the earlier clock
    // is back afterwards.
    Clock::Override _clock{std::make_shared<FakeClock>(DateTime(2024, 6, 1, DateTimeKind::Utc), TimeSpan(2, 0, 0))};
};

}  // namespace

TEST_F(DateTimeFormatTest, EveryPatternRoundTrips) {
    const DateTime wall(2025, 3, 1, 9, 30, 5, 250);
    // SpecifyKind changes the label and leaves the clock value, so the three values show the same
    // time and differ in how "o" prints them.
    const DateTime utc = DateTime::SpecifyKind(wall, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(wall, DateTimeKind::Local);
    struct Case {
        DateTime value;
        std::string_view pattern;
        const char* text;
        DateTime readBack;  // what parsing the text gives
        DateTimeKind kind;
    };
    // A pattern can drop detail, which is why readBack differs from value: Stamp loses the 250 ms
    // and StampMinutes the seconds as well. "o" writes seven fraction digits, while IsoStored
    // trims zeros, giving ".25" or no fraction at all. The local case reads back as 07:30:05, two
    // hours less, because its +02:00 is taken off.
    const Case cases[] = {
        {wall, DateTimeFormat::Stamp, "2025-03-01 09:30:05", DateTime(2025, 3, 1, 9, 30, 5), DateTimeKind::Unspecified},
        {wall, DateTimeFormat::StampMinutes, "2025-03-01 09:30", DateTime(2025, 3, 1, 9, 30, 0), DateTimeKind::Unspecified},
        {wall, DateTimeFormat::General, "03/01/2025 09:30:05", DateTime(2025, 3, 1, 9, 30, 5), DateTimeKind::Unspecified},
        {utc, "o", "2025-03-01T09:30:05.2500000Z", utc, DateTimeKind::Utc},
        {utc, DateTimeFormat::IsoStored, "2025-03-01T09:30:05.25Z", utc, DateTimeKind::Utc},
        {DateTime(2025, 3, 1, 9, 30, 0, 0, DateTimeKind::Utc), DateTimeFormat::IsoStored, "2025-03-01T09:30:00Z",
         DateTime(2025, 3, 1, 9, 30, 0), DateTimeKind::Utc},
        // An offset in the text gives the UTC instant.
        {local, "o", "2025-03-01T09:30:05.2500000+02:00", DateTime(2025, 3, 1, 7, 30, 5, 250), DateTimeKind::Utc},
        {utc, "r", "Sat, 01 Mar 2025 09:30:05 GMT", DateTime(2025, 3, 1, 9, 30, 5), DateTimeKind::Utc},
        {utc, "s", "2025-03-01T09:30:05", DateTime(2025, 3, 1, 9, 30, 5), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeFormat::Format(c.value, c.pattern), c.text) << c.pattern;
        DateTime parsed;
        ASSERT_TRUE(DateTimeFormat::TryParseExact(c.text, c.pattern, parsed)) << c.text;
        // Comparing dates ignores the kind, so the kind needs its own check.
        EXPECT_EQ(parsed, c.readBack) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    // ToString without a pattern gives the same text as General.
    EXPECT_EQ(wall.ToString(), "03/01/2025 09:30:05");
}

TEST_F(DateTimeFormatTest, OffsetsInTextAndValue) {
    const DateTimeOffset at(DateTime(2026, 12, 18, 9, 16, 32), TimeSpan::Zero);
    EXPECT_EQ(at.ToString(), "12/18/2026 09:16:32 +00:00");
    const DateTimeOffset east(DateTime(2026, 12, 18, 9, 16, 32), TimeSpan(5, 30, 0));
    EXPECT_EQ(DateTimeFormat::Format(east, DateTimeFormat::GeneralWithOffset), "12/18/2026 09:16:32 +05:30");
    EXPECT_EQ(DateTimeFormat::Format(east, "o"), "2026-12-18T09:16:32.0000000+05:30");
    // "r" is written in GMT, so 09:16:32 at +05:30 becomes 03:46:32. The patterns above keep the
    // clock time and print the offset beside it.
    EXPECT_EQ(DateTimeFormat::Format(east, "r"), "Fri, 18 Dec 2026 03:46:32 GMT");

    DateTimeOffset parsed;
    ASSERT_TRUE(DateTimeFormat::TryParseExact("12/18/2026 09:16:32 -03:00", DateTimeFormat::GeneralWithOffset, parsed));
    EXPECT_EQ(parsed.Offset(), TimeSpan(-3, 0, 0));
    // An offset of -03:00 is behind UTC, so 09:16:32 there is 12:16:32 UTC.
    EXPECT_EQ(parsed.UtcDateTime(), DateTime(2026, 12, 18, 12, 16, 32));
    // Without an offset the zone's is taken.
    ASSERT_TRUE(DateTimeFormat::TryParseExact("2026-12-18 09:16:32", DateTimeFormat::Stamp, parsed));
    // Stamp has no place for an offset, and the +02:00 comes from the fixture's clock.
    EXPECT_EQ(parsed.Offset(), TimeSpan(2, 0, 0));
    // A DateTime prints its kind: Z for Utc, the zone's offset for Local, nothing for Unspecified.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2026, 1, 2, DateTimeKind::Local), "yyyy-MM-ddK"), "2026-01-02+02:00");
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2026, 1, 2), "yyyy-MM-ddK"), "2026-01-02");
    // Midnight on a 12-hour clock is 12 AM, not 0.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2026, 1, 2), "dddd d MMMM yy h:mm tt"), "Friday 2 January 26 12:00 AM");
    // A run of the letter sets the width: 40 places for 2026 means 36 zeros in front. An output
    // buffer of fixed size would have to allow for such a pattern.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2026, 1, 2), std::string(40, 'y')), std::string(36, '0') + "2026");
}

TEST_F(DateTimeFormatTest, ExactParsingIsStrict) {
    // Text must match its pattern digit for digit, with nothing before or after it, and must also
    // name a real date. A weekday that disagrees with its date fails too.
    const struct {
        const char* text;
        std::string_view pattern;
    } failures[] = {
        {"2024-1-05 10:00", DateTimeFormat::StampMinutes},     // one-digit month
        {"2024-01-05 9:00", DateTimeFormat::StampMinutes},     // one-digit hour
        {"2024-01-05 10:00:00", DateTimeFormat::StampMinutes}, // seconds where none belong
        {" 2024-01-05 10:00", DateTimeFormat::StampMinutes},   // white space
        {"2024-02-30 10:00", DateTimeFormat::StampMinutes},    // no such day
        {"2024-01-05 24:00", DateTimeFormat::StampMinutes},
        {"2024/01/05 10:00", DateTimeFormat::StampMinutes},
        {"2024-01-05T10:00:00.123Z", "o"},                     // "o" wants seven digits
        {"Fri, 01 Mar 2025 09:30:05 GMT", "r"},                // 2025-03-01 was a Saturday
        {"", DateTimeFormat::Stamp},
    };
    for (const auto& f : failures) {
        DateTime ignored;
        EXPECT_FALSE(DateTimeFormat::TryParseExact(f.text, f.pattern, ignored)) << f.text;
    }
    // ParseExact reports by exception what TryParseExact reports by false.
    EXPECT_THROW(DateTimeFormat::ParseExact("soon", DateTimeFormat::Stamp), FormatException);
    // The pattern itself can be at fault: here a quote that is not closed, and next a single
    // letter that names no standard format.
    EXPECT_THROW(DateTimeFormat::Format(DateTime(), "yyyy'"), FormatException);
    EXPECT_THROW(DateTimeFormat::Format(DateTime(), "Q"), FormatException);
}

// The general reader is looser than TryParseExact and finds the form by itself, even with spaces
// around the text. What it accepts still has to be a complete, real date.
TEST_F(DateTimeFormatTest, GeneralReaderTakesTheServiceForms) {
    struct Case {
        const char* text;
        DateTime value;
        DateTimeKind kind;
    };
    // A tick is 100 ns, so the fraction .789012 is 789 ms and 120 ticks. Offsets are taken off to
    // get UTC: 12:34:56 at +05:00 gives 07:34:56, and 09:16:32 at +01:00 gives 08:16:32.
    const Case cases[] = {
        {"2024-05-01T12:34:56.789012+00:00", DateTime(2024, 5, 1, 12, 34, 56, 789).AddTicks(120), DateTimeKind::Utc},
        {"2024-05-01T12:34:56+05:00", DateTime(2024, 5, 1, 7, 34, 56), DateTimeKind::Utc},
        {"2024-05-01T12:34:56Z", DateTime(2024, 5, 1, 12, 34, 56), DateTimeKind::Utc},
        {"Tue, 01 Oct 2024 12:00:00 GMT", DateTime(2024, 10, 1, 12, 0, 0), DateTimeKind::Utc},
        {"  2024-05-01 10:00  ", DateTime(2024, 5, 1, 10, 0, 0), DateTimeKind::Unspecified},
        {"2024-05-01", DateTime(2024, 5, 1), DateTimeKind::Unspecified},
        {"12/18/2026 09:16:32", DateTime(2026, 12, 18, 9, 16, 32), DateTimeKind::Unspecified},
        {"12/18/2026 09:16:32 +01:00", DateTime(2026, 12, 18, 8, 16, 32), DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTimeFormat::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    // A wall time without offset is the device's: converting it to UTC takes the zone off.
    EXPECT_EQ(DateTimeFormat::Parse("2024-05-01 10:00").ToUniversalTime(), DateTime(2024, 5, 1, 8, 0, 0));
    DateTime ignored;
    // Refused are empty text, a word, month 13, an hour without minutes, and a zone name other
    // than GMT.
    for (const char* bad : {"", "tomorrow", "2024-13-01", "2024-05-01T10", "Tue, 01 Oct 2024 12:00:00 CET"}) {
        EXPECT_FALSE(DateTimeFormat::TryParse(bad, ignored)) << bad;
    }
    EXPECT_THROW(DateTimeFormat::Parse("x"), FormatException);
}

}  // namespace quorvex::tests::DateTimeFormatTest
