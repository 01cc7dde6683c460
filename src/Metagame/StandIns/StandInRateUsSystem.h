#pragma once

#include "Metagame/Systems/RateUsSystem/IRateUsSystem.h"

namespace quorvex {

// Stands in for the rate-us service until it is built: the rating flow is never due, nothing is
// stored and no reward is priced. The external trigger is a plain flag, so the developer option
// that raises it still reaches the hub.
class StandInRateUsSystem final : public IRateUsSystem {
public:
    bool ShouldExternalTriggerFlow() override { return _shouldExternalTriggerFlow; }
    void SetExternalTriggerFlow(bool shouldTrigger) override { _shouldExternalTriggerFlow = shouldTrigger; }
    bool ShouldTriggerFlow() override { return false; }
    void StartRateUsCooldown(uint8_t) override {}
    platform::Task<bool> TriggerStoreRate(platform::CancellationToken) override;
    void TriggerFeedback() override;
    void RegisterRateUsOpen() override {}
    void RegisterRateUsClose() override {}
    platform::DateTime GetLastOpenTime() override { return {}; }
    platform::DateTime GetLastClosedTime() override { return {}; }
    int64_t GetCoinRewardValue() override { return 0; }

private:
    bool _shouldExternalTriggerFlow = false;
};

}  // namespace quorvex
