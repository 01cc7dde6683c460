/*
 * Spaces out retries with a cooldown that grows as a power of the basis. Callers await the wait
 * before each try and call Reset after a success to start over. Two counters move together, one
 * for the true attempt number and one, capped, for the exponent.
 */
#include "Utils/ExponentialBackout.h"

#include <algorithm>
#include <cmath>

#include "platform/tasks/Waits.h"

namespace quorvex {

ExponentialBackout::ExponentialBackout(float retryTimeBasis, int32_t retryMaxExpansion)
    : _counters(std::make_shared<Counters>(Counters{retryTimeBasis, retryMaxExpansion})) {}

ExponentialBackout ExponentialBackout::DefaultForDownload() { return ExponentialBackout(2.0f, 6); }

ExponentialBackout ExponentialBackout::DefaultForAnalytics() { return ExponentialBackout(2.0f, 6); }

void ExponentialBackout::Reset() {
    _counters->_attempt = 0;
    _counters->_attemptForCooldown = 0;
}

int32_t ExponentialBackout::GetCurrentAttempt() const { return _counters->_attempt; }

bool ExponentialBackout::IsFirstAttempt() const { return _counters->_attempt == 0; }

void ExponentialBackout::NextAttempt() { _counters->Next(); }

float ExponentialBackout::GetRetryCooldown() const { return _counters->Cooldown(); }

platform::Task<> ExponentialBackout::WaitUntilCooldownIfNeeded(platform::CancellationToken token) {
    return Wait(_counters, std::move(token));
}

// Static and given the counters by value, so the suspended coroutine owns a reference and never
// touches the back-off object.
platform::Task<> ExponentialBackout::Wait(std::shared_ptr<Counters> counters, platform::CancellationToken token) {
    if (counters->_attempt != 0) {
        co_await platform::Delay(counters->Cooldown(), platform::DelayType::Unscaled, token);
    }
    counters->Next();
}

// With basis 2, a counter of 1 gives 2^0 = 1 and a counter of 6 gives 2^5 = 32.
float ExponentialBackout::Counters::Cooldown() const {
    return std::pow(_retryTimeBasis, static_cast<float>(_attemptForCooldown - 1));
}

void ExponentialBackout::Counters::Next() {
    ++_attempt;
    // Only the exponent's counter stops at the cap; _attempt keeps counting.
    _attemptForCooldown = std::min(_attemptForCooldown + 1, _retryMaxExpansion);
}

}  // namespace quorvex
