#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/PSGetLastAdRewardDateRequest.h"
#include "Messages/PSGetLastAdRewardDateResponse.h"
#include "Messages/PSSetLastAdRewardDateRequest.h"
#include "Messages/PSSetLastAdRewardDateResponse.h"
#include "Messages/PlayerStateGetAdRewardCounterRequest.h"
#include "Messages/PlayerStateGetAdRewardCounterResponse.h"
#include "Messages/PlayerStateSetAdRewardCounterRequest.h"
#include "Messages/PlayerStateSetAdRewardCounterResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IPlayerStateAdRewardRequests
    : public platform::IRequestHandler<PlayerStateGetAdRewardCounterRequest, PlayerStateGetAdRewardCounterResponse>,
      public platform::IRequestHandler<PlayerStateSetAdRewardCounterRequest, PlayerStateSetAdRewardCounterResponse>,
      public platform::IRequestHandler<PSGetLastAdRewardDateRequest, PSGetLastAdRewardDateResponse>,
      public platform::IRequestHandler<PSSetLastAdRewardDateRequest, PSSetLastAdRewardDateResponse> {};

}  // namespace quorvex
