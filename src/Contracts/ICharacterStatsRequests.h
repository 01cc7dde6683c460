#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/GetCharacterStatRequest.h"
#include "Messages/GetCharacterStatResponse.h"
#include "Messages/SetCharacterStatDebugRequest.h"
#include "Messages/SetCharacterStatDebugResponse.h"
#include "Messages/UpdateDebugModeForStatsRequest.h"
#include "Messages/UpdateDebugModeForStatsResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class ICharacterStatsRequests
    : public platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
      public platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
      public platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse> {};

}  // namespace quorvex
