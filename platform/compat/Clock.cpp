/*
 * Holds the process clock in a mutex-guarded slot that starts as the system clock; Override saves
 * the current clock and puts it back when its scope ends.
 */
#include "platform/compat/Clock.h"

#include <mutex>

#include "platform/compat/SystemClock.h"

namespace platform {

namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IClock>& Slot() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

std::shared_ptr<IClock> Clock::Current() {
    std::lock_guard lock(ClockMutex());
    // Returns a shared copy, so a caller's clock survives a later Set.
    return Slot();
}

void Clock::Set(std::shared_ptr<IClock> clock) {
    if (!clock) clock = std::make_shared<SystemClock>();
    std::lock_guard lock(ClockMutex());
    Slot() = std::move(clock);
}

// _previous is initialized before the body replaces the clock.
Clock::Override::Override(std::shared_ptr<IClock> clock) : _previous(Current()) { Set(std::move(clock)); }

Clock::Override::~Override() { Set(std::move(_previous)); }

}  // namespace platform
