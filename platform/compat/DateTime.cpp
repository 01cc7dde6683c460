/*
 * Does calendar arithmetic on a single tick count: constructors turn date fields into ticks
 * through DaysFromCivil, and the field getters turn them back through CivilFromTicks. Additions
 * funnel into AddTicks, which checks the range once for them, while month and year steps rebuild
 * the date from its fields. Zone conversions ask the process clock for an offset and clamp at the
 * ends of the range. The unchecked constructor is used where the ticks are already known to be in
 * range.
 */
#include "platform/compat/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/DateTimeFormat.h"

namespace platform {

namespace {

// Days before each month of a common year, indexed by month - 1. The thirteenth entry lets
// DaysInMonth subtract neighbours for December too: 365 - 334 = 31.
constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int64_t kMaxMilliseconds = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;

// Whole days since 0001-01-01, from the leap days of the completed years plus the days into this
// one. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162. Month must already be 1 to 12,
// since it indexes the table.
int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] +
           ((month > 2 && DateTime::IsLeapYear(year)) ? 1 : 0) + day - 1;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Inverse of DaysFromCivil: peels off 400-, 100-, 4- and 1-year blocks, leaving n as the
// zero-based day of the year.
Civil CivilFromTicks(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n %= 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year block divides to 4, as the final century is one day longer. Day
    // 146096 (0400-12-31) gives 146096 / 36524 = 4; without the cap it would land in year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = n / 365;
    // Same cap for day 366 of a leap year: 1460 / 365 = 4 must stay in the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int leap = DateTime::IsLeapYear(c.year) ? 1 : 0;
    // The leap day shifts the starts of March and later. In a leap year n = 59 is below 59 + 1, so
    // the month stays 2 and the day is 59 - 31 + 1 = 29.
    int month = 1;
    while (month < 12 && n >= kDaysBeforeMonth[month] + (month >= 2 ? leap : 0)) ++month;
    c.month = month;
    c.day = static_cast<int>(n - kDaysBeforeMonth[month - 1] - (month > 2 ? leap : 0)) + 1;
    return c;
}

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException({}, "The added or subtracted value results in an un-representable DateTime.");
}

// Zone conversions saturate at the ends of the range instead of failing.
int64_t ClampTicks(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

// Rounds to the nearest tick, so AddDays(0.5) adds exactly 12 hours. The range test is written
// negated so that NaN, which fails both comparisons, throws too and never reaches the integer
// cast.
int64_t TicksFromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    if (!(ticks >= -static_cast<double>(DateTime::MaxTicks) && ticks <= static_cast<double>(DateTime::MaxTicks))) {
        throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
    }
    return static_cast<int64_t>(ticks);
}

}  // namespace

void DateTime::ThrowTicksOutOfRange() {
    throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // DaysInMonth comes last because it throws its own error for a bad month, or for a bad year in
    // February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return Clock::Current()->UtcNow(); }

DateTime DateTime::Now() { return Clock::Current()->Now(); }

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    // These bounds are checked before multiplying, so the product below cannot overflow.
    const int64_t min = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    const int64_t max = kMaxMilliseconds - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max) {
        throw ArgumentOutOfRangeException("milliseconds", "Valid values are between " + std::to_string(min) +
                                                              " and " + std::to_string(max) + ", inclusive.");
    }
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, kind);
}

// Divides both tick counts before subtracting, which rounds down on either side of the epoch: one
// tick before 1970 gives -1, not 0.
int64_t DateTime::ToUnixMilliseconds() const {
    return _ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] + ((month == 2 && IsLeapYear(year)) ? 1 : 0);
}

int DateTime::Year() const { return CivilFromTicks(_ticks).year; }
int DateTime::Month() const { return CivilFromTicks(_ticks).month; }
int DateTime::Day() const { return CivilFromTicks(_ticks).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(_ticks).dayOfYear; }

// Adding 1 aligns the day number with Sunday = 0: for 1970-01-01, (719162 + 1) % 7 = 4, Thursday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result;
    // The overflow test runs first, because a wrapped sum could otherwise look like a valid tick
    // count.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < 0 || result > MaxTicks) ThrowUnrepresentable();
    return DateTime(result, _kind, Unchecked{});
}

DateTime DateTime::operator-(TimeSpan span) const {
    int64_t result;
    // Subtracts directly instead of adding a negated span, as the lowest 64-bit value has no
    // positive counterpart.
    if (__builtin_sub_overflow(_ticks, span.Ticks(), &result) || result < 0 || result > MaxTicks) ThrowUnrepresentable();
    return DateTime(result, _kind, Unchecked{});
}

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    const Civil c = CivilFromTicks(_ticks);
    // Counts months from year 0 so that carries between years fall out of the division. November
    // 2024 plus 3 is 24288 + 10 + 3 = 24301, which gives year 2025, remainder 1, so February.
    const int index = c.year * 12 + (c.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Must precede DaysInMonth: a negative index would leave a month below 1.
    if (index < 12 || year > 9999) throw ArgumentOutOfRangeException("months", "The added or subtracted value results in an un-representable DateTime.");
    const int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException("years", "The added or subtracted value results in an un-representable DateTime.");
    // The bound above keeps the product inside AddMonths' own limit. Feb 29 plus one year becomes
    // Feb 28 through the same day clamp.
    return AddMonths(years * 12);
}

DateTime DateTime::NextMidnight() const { return Date().AddDays(1); }

DateTime DateTime::NextSundayMidnight() const {
    // Saturday (6) gives 1 day and Sunday (0) gives 7, so the result is later than this value even
    // at Sunday midnight.
    const int days = 7 - static_cast<int>(DayOfWeek());
    return Date().AddDays(days);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const auto clock = Clock::Current();
    // The offset at the instant this wall time names: one correction step settles it except in a
    // daylight-saving gap or overlap.
    const int64_t guess = ClampTicks(_ticks - clock->LocalOffsetAt(DateTime(_ticks, DateTimeKind::Utc, Unchecked{})).Ticks());
    // Say the offset changes from +1 to +2 hours at 01:00 UTC. Wall time 01:30 first looks up
    // 01:30 UTC and gets +2, so the guess is 23:30 the day before; there the offset is +1, giving
    // 00:30 UTC.
    const int64_t offset = clock->LocalOffsetAt(DateTime(guess, DateTimeKind::Utc, Unchecked{})).Ticks();
    return DateTime(ClampTicks(_ticks - offset), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // One lookup is enough here, since the ticks already name a UTC instant.
    const int64_t offset = Clock::Current()->LocalOffsetAt(DateTime(_ticks, DateTimeKind::Utc, Unchecked{})).Ticks();
    return DateTime(ClampTicks(_ticks + offset), DateTimeKind::Local, Unchecked{});
}

std::string DateTime::ToString() const { return DateTimeFormat::Format(*this, DateTimeFormat::General); }

}  // namespace platform
