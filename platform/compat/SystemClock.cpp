/*
 * Reads the system clock as 100-ns UTC ticks and gets local time by adding the zone offset the C
 * library reports for that same instant.
 */
#include "platform/compat/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

// localtime_r is not required to re-read TZ, so it is loaded here.
SystemClock::SystemClock() { tzset(); }

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    return DateTime::SpecifyKind(utc + LocalOffsetAt(utc), DateTimeKind::Local);
}

TimeSpan SystemClock::LocalOffsetAt(DateTime utc) const {
    const int64_t ticksFromEpoch = utc.Ticks() - DateTime::UnixEpochTicks;
    // Floor division, so an instant before 1970 lands in the second that contains it.
    int64_t seconds = ticksFromEpoch / TimeSpan::TicksPerSecond;
    // One tick before the epoch divides to 0 with remainder -1, so it becomes second -1.
    if (ticksFromEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Without a conversion the offset is zero, and Now shows UTC time.
    if (localtime_r(&t, &local) == nullptr) return TimeSpan::Zero;
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace platform
