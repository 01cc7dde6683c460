#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Contracts/IRewardViewSystem.h"

namespace fakes {

// Keeps every presentation it is asked for and lands its rewards (completes their handles), at
// once or when the test opens the gate. One that leaves the handles leaves them as they are, for a
// flow that must not wait on them.
class RewardViews final : public quorvex::IRewardViewSystem {
public:
    enum class Landing { CompletesHandles, LeavesHandles };
    explicit RewardViews(Landing landing = Landing::CompletesHandles)
        : landsRewards(landing == Landing::CompletesHandles) {}

    std::vector<std::shared_ptr<quorvex::RewardPresentationDataBase>> presented;
    std::optional<platform::TaskCompletionSource<>> gate;
    bool landsRewards;

    platform::Task<> Present(std::shared_ptr<quorvex::RewardPresentationDataBase> data,
                             std::shared_ptr<quorvex::IResourceLocatorsController>,
                             std::shared_ptr<quorvex::IResourceHudScreen>, std::shared_ptr<quorvex::IHudScreen>,
                             std::shared_ptr<quorvex::IHudScreen>, BadgesTask, BadgesTask, std::function<void()>, bool,
                             platform::CancellationToken) override {
        presented.push_back(data);
        if (gate) co_await gate->GetTask();
        if (!landsRewards) co_return;
        for (const auto& [key, handle] : data->completeHandles)
            if (handle) handle->Complete();
    }
    void Dispose() override {}
};

}  // namespace fakes
