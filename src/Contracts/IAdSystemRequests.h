#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/AdSystemGetAdLoadingStateRequest.h"
#include "Messages/AdSystemGetAdLoadingStateResponse.h"
#include "Messages/IsRewardAdAvailableRequest.h"
#include "Messages/IsRewardAdAvailableResponse.h"
#include "Messages/ShowRewardAdTaskRequest.h"
#include "Messages/ShowRewardAdTaskResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IAdSystemRequests
    : public platform::IRequestHandler<IsRewardAdAvailableRequest, IsRewardAdAvailableResponse>,
      public platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>,
      public platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse> {};

}  // namespace quorvex
