#pragma once

#include <optional>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Contracts/IAdSystemRequests.h"

namespace fakes {

// Rewarded ads as scripted: loaded or not, and how a shown ad ends. With `holdShown` set, a shown ad
// stays on until the test ends `held`.
class ScriptedAds final : public quorvex::IAdSystemRequests {
public:
    bool loaded = true;
    quorvex::AdResponse outcome{quorvex::AdStatusCode::Success, "", {}};
    std::vector<float> shownWithTimeout;
    bool holdShown = false;
    std::optional<platform::TaskCompletionSource<quorvex::AdResponse>> held;

    quorvex::IsRewardAdAvailableResponse Invoke(const quorvex::IsRewardAdAvailableRequest&) override { return {loaded}; }
    quorvex::ShowRewardAdTaskResponse Invoke(const quorvex::ShowRewardAdTaskRequest& request) override {
        shownWithTimeout.push_back(request.NoAdTimeoutSeconds);
        if (!holdShown) return {platform::Task<quorvex::AdResponse>::FromResult(outcome)};
        held.emplace();
        return {held->GetTask()};
    }
    quorvex::AdSystemGetAdLoadingStateResponse Invoke(const quorvex::AdSystemGetAdLoadingStateRequest&) override { return {loaded}; }
};

}  // namespace fakes
