#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/PlayerState/AdReward.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IPlayerStateAdRewardRequests
    : public platform::IRequestHandler<PlayerStateGetAdRewardCounterRequest, PlayerStateGetAdRewardCounterResponse>,
      public platform::IRequestHandler<PlayerStateSetAdRewardCounterRequest, PlayerStateSetAdRewardCounterResponse>,
      public platform::IRequestHandler<PSGetLastAdRewardDateRequest, PSGetLastAdRewardDateResponse>,
      public platform::IRequestHandler<PSSetLastAdRewardDateRequest, PSSetLastAdRewardDateResponse> {};

}  // namespace quorvex
