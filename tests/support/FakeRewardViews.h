#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

#include "Contracts/IRewardViewSystem.h"

namespace fakes {

// Keeps every presentation it is asked for and lands its rewards (completes their handles), at
// once or when the test opens the gate. One that leaves the handles leaves them as they are, for a
// flow that must not wait on them. A presentation may instead fail ("presentation failed") or last
// until its token is cancelled; `onPresent` is told as each one begins.
class RewardViews final : public quorvex::IRewardViewSystem {
public:
    enum class Landing { CompletesHandles, LeavesHandles };
    enum class Ending { Lands, Fails, LastsUntilCancelled };
    explicit RewardViews(Landing landing = Landing::CompletesHandles)
        : landsRewards(landing == Landing::CompletesHandles) {}

    std::vector<std::shared_ptr<quorvex::RewardPresentationDataBase>> presented;
    std::vector<bool> hidesUIOnCompletion;
    std::optional<platform::TaskCompletionSource<>> gate;
    bool landsRewards;
    Ending ending = Ending::Lands;
    std::function<void()> onPresent;

    platform::Task<> Present(std::shared_ptr<quorvex::RewardPresentationDataBase> data,
                             std::shared_ptr<quorvex::IResourceLocatorsController>,
                             std::shared_ptr<quorvex::IResourceHudScreen>, std::shared_ptr<quorvex::IHudScreen>,
                             std::shared_ptr<quorvex::IHudScreen>, BadgesTask, BadgesTask, std::function<void()>,
                             bool hideUIOnCompletion, platform::CancellationToken token) override {
        presented.push_back(data);
        hidesUIOnCompletion.push_back(hideUIOnCompletion);
        if (onPresent) onPresent();
        if (ending == Ending::Fails) throw platform::InvalidOperationException("presentation failed");
        if (ending == Ending::LastsUntilCancelled) co_await platform::Never(token);
        if (gate) co_await gate->GetTask();
        if (!landsRewards) co_return;
        for (const auto& [key, handle] : data->completeHandles)
            if (handle) handle->Complete();
    }
    void Dispose() override {}
};

}  // namespace fakes
