/*
 * Represents a duration as a single signed tick count from which the parts, totals, ordering and
 * text are computed on demand. Construction from ticks takes the value as it is, while
 * construction from parts or doubles and the arithmetic operators throw when the result does not
 * fit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

// A signed duration in 100-ns ticks. Parts (Days, Hours, ...) truncate toward zero, so every part
// of a negative span is negative or zero.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    // From here on the values exceed 32 bits, so the constants are int64_t and products with them
    // are computed in 64 bits.
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer never turns into a duration unnoticed.
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // Parts may be negative or exceed their natural range: (0, 25, 0, 0) is one day and one hour.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Only declared here, because the class is still incomplete; the constexpr definitions follow
    // it.
    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    // Doubles are rounded to the nearest tick. NaN raises ArgumentException, overflow OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Fits an int, as the largest count is 10,675,199 days.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // The remainder of the next larger unit: 25 hours gives Days 1 and Hours 1, and -90 minutes
    // gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // Totals express the whole span in one unit, so 25 hours has TotalHours 25. Beyond 2^53 ticks,
    // about 28.5 years, the conversion to double may round.
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // The sum is computed first, so an overflow throws and leaves this span unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares _ticks, and being defaulted also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace platform
