#pragma once

#include <vector>

#include "Contracts/IAdSystemRequests.h"
#include "platform/tasks/Task.h"

namespace fakes {

// Rewarded ads as scripted: loaded or not, and how a shown ad ends.
class ScriptedAds final : public quorvex::IAdSystemRequests {
public:
    bool loaded = true;
    quorvex::AdResponse outcome{quorvex::AdStatusCode::Success, "", {}};
    std::vector<float> shownWithTimeout;

    quorvex::IsRewardAdAvailableResponse Invoke(const quorvex::IsRewardAdAvailableRequest&) override { return {loaded}; }
    quorvex::ShowRewardAdTaskResponse Invoke(const quorvex::ShowRewardAdTaskRequest& request) override {
        shownWithTimeout.push_back(request.NoAdTimeoutSeconds);
        return {platform::Task<quorvex::AdResponse>::FromResult(outcome)};
    }
    quorvex::AdSystemGetAdLoadingStateResponse Invoke(const quorvex::AdSystemGetAdLoadingStateRequest&) override { return {loaded}; }
};

}  // namespace fakes
