#pragma once

// The inventory and the reward presentation as the hub's reward flows meet them: wallets set by
// the test, and a presentation that completes the handles it is given, as landing resources do.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Contracts/IRewardViewSystem.h"
#include "Game/Player/IPlayerWallet.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "support/FakeInventory.h"

namespace rewardfakes {

// The wallets the test sets; the flows ask for no other.
class Wallets final : public fakes::Inventory<> {
public:
    Wallets() { strict = true; }
};

// Completes every handle at once, or when the test opens the gate.
class Presentations final : public quorvex::IRewardViewSystem {
public:
    std::vector<std::shared_ptr<quorvex::RewardPresentationDataBase>> presented;
    std::optional<platform::TaskCompletionSource<>> gate;
    platform::Task<> Present(std::shared_ptr<quorvex::RewardPresentationDataBase> data, std::shared_ptr<quorvex::IResourceLocatorsController>,
                             std::shared_ptr<quorvex::IResourceHudScreen>, std::shared_ptr<quorvex::IHudScreen>,
                             std::shared_ptr<quorvex::IHudScreen>, BadgesTask, BadgesTask, std::function<void()>, bool,
                             platform::CancellationToken) override {
        presented.push_back(data);
        if (gate) co_await gate->GetTask();
        for (const auto& [key, handle] : data->completeHandles)
            if (handle) handle->Complete();
    }
    void Dispose() override {}
};

}  // namespace rewardfakes
