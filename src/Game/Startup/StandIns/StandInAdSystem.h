#pragma once

#include <string>

#include "platform/di/ContainerBuilder.h"

#include "Contracts/IAdSystem.h"
#include "Contracts/IAdSystemRequests.h"

namespace quorvex {

// No ad network: no rewarded ad is ever loaded, and one asked for anyway ends with NoAds.
class StandInAdSystem final : public IAdSystem, public IAdSystemRequests {
public:
    static void Register(platform::ContainerBuilder& builder);

    void Initialize(std::string deviceModel, std::string userId) override;
    bool IsRewardedAdAvailable() override { return false; }

    IsRewardAdAvailableResponse Invoke(const IsRewardAdAvailableRequest&) override { return {false}; }
    ShowRewardAdTaskResponse Invoke(const ShowRewardAdTaskRequest& request) override;
    AdSystemGetAdLoadingStateResponse Invoke(const AdSystemGetAdLoadingStateRequest&) override { return {false}; }
};

}  // namespace quorvex
