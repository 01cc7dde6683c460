/*
 * Builds clock readings paired with a UTC offset and turns them into UTC, local time, Unix
 * milliseconds or text. The constructors do all the checking, so the conversions can subtract the
 * offset from the clock ticks without testing the range again. A non-UTC value given without an
 * offset takes one from the current Clock, so its result depends on the process zone.
 */
#include "platform/compat/DateTimeOffset.h"

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/DateTimeFormat.h"

namespace platform {

namespace {

// Returns the offset or throws, which lets the initializer list reject a bad one before the
// constructor body uses it.
TimeSpan CheckedOffset(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("Offset must be specified in whole minutes.", "offset");
    }
    if (offset > TimeSpan(14, 0, 0) || offset < TimeSpan(-14, 0, 0)) {
        throw ArgumentOutOfRangeException("offset", "Offset must be within plus or minus 14 hours.");
    }
    return offset;
}

TimeSpan LocalOffsetOf(DateTime dateTime) {
    // The clock maps instants to offsets, so the wall time has to become UTC before the lookup.
    const DateTime utc = dateTime.ToUniversalTime();
    const int64_t offset = Clock::Current()->LocalOffsetAt(utc).Ticks();
    // Zones with second-level offsets (historic mean times) are cut to whole minutes.
    return TimeSpan(offset - offset % TimeSpan::TicksPerMinute);
}

}  // namespace

DateTimeOffset::DateTimeOffset(DateTime dateTime)
    : DateTimeOffset(dateTime, dateTime.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : LocalOffsetOf(dateTime)) {}

DateTimeOffset::DateTimeOffset(DateTime dateTime, TimeSpan offset)
    : _clock(DateTime::SpecifyKind(dateTime, DateTimeKind::Unspecified)), _offset(CheckedOffset(offset)) {
    // The kind is read from the parameter because _clock has already been set to Unspecified.
    if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero) {
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0.", "offset");
    }
    // A valid offset can still push the instant off the calendar: 0001-01-01 00:00 at +01:00 lies
    // an hour before tick 0.
    const int64_t utc = UtcTicks();
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("offset", "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
}

DateTimeOffset DateTimeOffset::UtcNow() { return DateTimeOffset(DateTime::UtcNow(), TimeSpan::Zero); }

DateTimeOffset DateTimeOffset::Now() { return DateTimeOffset(DateTime::Now()); }

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return DateTimeOffset(DateTime::FromUnixMilliseconds(milliseconds, DateTimeKind::Utc), TimeSpan::Zero);
}

DateTime DateTimeOffset::UtcDateTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }

DateTime DateTimeOffset::LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixMilliseconds(); }

std::string DateTimeOffset::ToString() const { return DateTimeFormat::Format(*this, DateTimeFormat::GeneralWithOffset); }

}  // namespace platform
