#pragma once

#include <cstdint>
#include <memory>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Retry cooldowns that double from one attempt to the next up to a cap: with the defaults the
// waits are 0, 1, 2, 4, 8, 16 and then 32 seconds of real time.
class ExponentialBackout {
public:
    ExponentialBackout(float retryTimeBasis, int32_t retryMaxExpansion);
    ExponentialBackout(const ExponentialBackout&) = delete;
    ExponentialBackout& operator=(const ExponentialBackout&) = delete;
    ExponentialBackout(ExponentialBackout&&) = default;
    ExponentialBackout& operator=(ExponentialBackout&&) = default;

    static ExponentialBackout DefaultForDownload();
    static ExponentialBackout DefaultForAnalytics();

    void Reset();
    int32_t GetCurrentAttempt() const;
    bool IsFirstAttempt() const;
    void NextAttempt();
    // Before any attempt the exponent is -1: half the basis.
    float GetRetryCooldown() const;
    // Waits out the cooldown in unscaled time when an attempt was made before, then counts one.
    // A cancelled wait counts nothing.
    platform::Task<> WaitUntilCooldownIfNeeded(platform::CancellationToken token);

private:
    // Shared with a pending wait, so that dropping the back-off mid-wait is harmless.
    struct Counters {
        float _retryTimeBasis;
        int32_t _retryMaxExpansion;
        int32_t _attempt = 0;
        int32_t _attemptForCooldown = 0;

        float Cooldown() const;
        void Next();
    };

    static platform::Task<> Wait(std::shared_ptr<Counters> counters, platform::CancellationToken token);

    std::shared_ptr<Counters> _counters;
};

}  // namespace quorvex
