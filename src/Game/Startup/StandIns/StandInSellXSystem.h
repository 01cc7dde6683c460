#pragma once

#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "SellX/SellXSystem/ISellXSystem.h"

namespace quorvex {

class StandInSellXSystem final : public ISellXSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    platform::Task<> WaitForAvailableSellXEventsProcessing(std::vector<std::string>, platform::CancellationToken token) override;
    platform::Task<> ProcessTransitions(std::vector<std::string>, platform::CancellationToken token) override;
    // No campaign ever has a transition waiting, and a lifecycle pass has nothing to run.
    bool HasPendingTransitions() override { return false; }
    void ProcessLifecycle(bool) override {}
};

}  // namespace quorvex
