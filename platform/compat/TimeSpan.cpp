/*
 * Builds durations from whole parts or floating-point units, does checked arithmetic on them and
 * formats them as text. Each result is one signed 64-bit tick count, and a value that does not fit
 * throws instead of wrapping.
 */
#include "platform/compat/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "platform/Exceptions.h"

namespace platform {

namespace {

constexpr const char* kOverflow = "TimeSpan overflowed because the duration is too long.";

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Halves round away from zero. FromSeconds(1.5) gives 15,000,000 ticks.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double past the range; every double below it converts exactly.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) throw OverflowException(kOverflow);
    return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t Checked(__int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        throw ArgumentOutOfRangeException({}, "TimeSpan overflowed because the duration is too long.");
    }
    return static_cast<int64_t>(ticks);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The sum is formed in 128 bits and checked once at the end, so large parts of opposite sign may
// cancel. INT32_MAX days is about 1.9e21 ticks, far past int64_t but well within __int128.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(Checked(static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                     static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond +
                     static_cast<__int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
    // The range ends at 2^63 - 1, so the magnitude of MinValue, 2^63, has no representation.
    if (_ticks == INT64_MIN) throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t result;
    // The builtin reports overflow without performing a signed addition that would be undefined.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) throw OverflowException(kOverflow);
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw OverflowException(kOverflow);
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    const bool negative = _ticks < 0;
    // Work on the magnitude as unsigned so that MinValue does not overflow.
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    const uint64_t days = t / TicksPerDay;
    const uint64_t rest = t % TicksPerDay;
    // The longest text, that of MinValue, is -10675199.02:48:05.4775808, 26 characters, so no
    // snprintf call is cut short and n stays the true length.
    char buffer[64];
    int n = 0;
    if (negative) buffer[n++] = '-';
    if (days > 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02u:%02u:%02u", static_cast<unsigned>(rest / TicksPerHour),
                       static_cast<unsigned>(rest / TicksPerMinute % 60), static_cast<unsigned>(rest / TicksPerSecond % 60));
    if (const uint64_t fraction = rest % TicksPerSecond; fraction > 0) {
        // Padding to seven digits keeps the place value: one millisecond is 10,000 ticks and
        // prints as .0010000.
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%07u", static_cast<unsigned>(fraction));
    }
    return std::string(buffer, n);
}

}  // namespace platform
