#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// When the game may ask for a rating, what it stored of the last ask, and the reward for rating.
class IRateUsSystem {
public:
    virtual ~IRateUsSystem() = default;

    virtual bool ShouldExternalTriggerFlow() = 0;
    virtual void SetExternalTriggerFlow(bool shouldTrigger) = 0;
    virtual bool ShouldTriggerFlow() = 0;
    virtual void StartRateUsCooldown(uint8_t numberOfStars) = 0;
    // True when the store's in-app review ran.
    virtual platform::Task<bool> TriggerStoreRate(platform::CancellationToken cancellationToken) = 0;
    virtual void TriggerFeedback() = 0;
    virtual void RegisterRateUsOpen() = 0;
    virtual void RegisterRateUsClose() = 0;
    virtual platform::DateTime GetLastOpenTime() = 0;
    virtual platform::DateTime GetLastClosedTime() = 0;
    virtual int64_t GetCoinRewardValue() = 0;
};

}  // namespace quorvex
