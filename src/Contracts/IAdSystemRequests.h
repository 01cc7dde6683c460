#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Ads/RewardedAds.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IAdSystemRequests
    : public platform::IRequestHandler<IsRewardAdAvailableRequest, IsRewardAdAvailableResponse>,
      public platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>,
      public platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse> {};

}  // namespace quorvex
