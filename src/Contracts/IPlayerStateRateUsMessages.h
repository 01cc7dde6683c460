#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/PlayerStateGetRateUsCooldownRequest.h"
#include "Messages/PlayerStateGetRateUsCooldownResponse.h"
#include "Messages/PlayerStateGetRateUsOpenClosedTimesRequest.h"
#include "Messages/PlayerStateGetRateUsOpenClosedTimesResponse.h"
#include "Messages/PlayerStateGetRateUsWasRatedRequest.h"
#include "Messages/PlayerStateGetRateUsWasRatedResponse.h"
#include "Messages/PlayerStateRateUsRegisterCloseRequest.h"
#include "Messages/PlayerStateRateUsRegisterCloseResponse.h"
#include "Messages/PlayerStateRateUsRegisterOpenRequest.h"
#include "Messages/PlayerStateRateUsRegisterOpenResponse.h"
#include "Messages/PlayerStateSetRateUsCompletedRequest.h"
#include "Messages/PlayerStateSetRateUsCompletedResponse.h"
#include "Messages/PlayerStateSetRateUsCooldownRequest.h"
#include "Messages/PlayerStateSetRateUsCooldownResponse.h"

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
