#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/compat/DateTime.h"
#include "platform/compat/TimeSpan.h"

namespace platform {

// A wall-clock reading with its offset from UTC (whole minutes, at most 14 hours). Comparison and
// equality look at the instant (UtcTicks) only.
class DateTimeOffset {
public:
    DateTimeOffset() = default;
    // A Utc value gets offset zero; Local and Unspecified values get the process zone's offset.
    explicit DateTimeOffset(DateTime dateTime);
    // The clock reading of a Utc value must come with offset zero (ArgumentException otherwise).
    DateTimeOffset(DateTime dateTime, TimeSpan offset);

    static DateTimeOffset UtcNow();
    static DateTimeOffset Now();
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);

    DateTime ClockDateTime() const { return _clock; }  // kind Unspecified
    DateTime UtcDateTime() const;                       // kind Utc
    DateTime LocalDateTime() const;                     // kind Local, in the process zone
    TimeSpan Offset() const { return _offset; }
    int64_t UtcTicks() const { return _clock.Ticks() - _offset.Ticks(); }
    int64_t ToUnixTimeMilliseconds() const;
    DateTimeOffset ToUniversalTime() const { return DateTimeOffset(UtcDateTime(), TimeSpan::Zero); }

    // "MM/dd/yyyy HH:mm:ss zzz", such as 12/18/2026 09:16:32 +00:00.
    std::string ToString() const;

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    DateTime _clock;
    TimeSpan _offset;
};

}  // namespace platform
