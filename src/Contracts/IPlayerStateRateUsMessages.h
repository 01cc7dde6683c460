#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/PlayerState/RateUs.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IPlayerStateRateUsMessages
    : public platform::IRequestHandler<PlayerStateGetRateUsWasRatedRequest, PlayerStateGetRateUsWasRatedResponse>,
      public platform::IRequestHandler<PlayerStateGetRateUsCooldownRequest, PlayerStateGetRateUsCooldownResponse>,
      public platform::IRequestHandler<PlayerStateSetRateUsCooldownRequest, PlayerStateSetRateUsCooldownResponse>,
      public platform::IRequestHandler<PlayerStateSetRateUsCompletedRequest, PlayerStateSetRateUsCompletedResponse>,
      public platform::IRequestHandler<PlayerStateRateUsRegisterOpenRequest, PlayerStateRateUsRegisterOpenResponse>,
      public platform::IRequestHandler<PlayerStateRateUsRegisterCloseRequest, PlayerStateRateUsRegisterCloseResponse>,
      public platform::IRequestHandler<PlayerStateGetRateUsOpenClosedTimesRequest, PlayerStateGetRateUsOpenClosedTimesResponse> {};

}  // namespace quorvex
