/*
 * Keeps a settable UTC instant and a rule that gives the zone's offset for an instant; local time
 * is worked out from the two at each call. One mutex guards both fields. It is not recursive, so
 * methods that need other locking methods call them without holding it.
 */
#include "platform/compat/FakeClock.h"

namespace platform {

FakeClock::FakeClock(DateTime utcNow, TimeSpan offset)
    : _utcNow(DateTime::SpecifyKind(utcNow, DateTimeKind::Utc)), _rule([offset](DateTime) { return offset; }) {}

void FakeClock::SetUtcNow(DateTime utcNow) {
    std::lock_guard lock(_mutex);
    _utcNow = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void FakeClock::SetLocalNow(DateTime localNow) {
    const DateTime asUtc = DateTime::SpecifyKind(localNow, DateTimeKind::Utc);
    // One correction step finds the instant unless the wall time falls into a daylight gap.
    const DateTime guess = asUtc - LocalOffsetAt(asUtc);
    SetUtcNow(asUtc - LocalOffsetAt(guess));
}

void FakeClock::Advance(TimeSpan span) {
    std::lock_guard lock(_mutex);
    _utcNow = _utcNow + span;
}

void FakeClock::SetOffset(TimeSpan offset) {
    SetOffsetRule([offset](DateTime) { return offset; });
}

void FakeClock::SetOffsetRule(OffsetRule rule) {
    std::lock_guard lock(_mutex);
    _rule = std::move(rule);
}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(_mutex);
    return _utcNow;
}

DateTime FakeClock::Now() const {
    // The same reading supplies both the time and the instant for the offset lookup.
    const DateTime utc = UtcNow();
    return DateTime::SpecifyKind(utc + LocalOffsetAt(utc), DateTimeKind::Local);
}

TimeSpan FakeClock::LocalOffsetAt(DateTime utc) const {
    OffsetRule rule;
    {
        std::lock_guard lock(_mutex);
        // The rule is copied under the lock but called after its release, so it may itself call
        // this clock without deadlock.
        rule = _rule;
    }
    return rule(utc);
}

}  // namespace platform
