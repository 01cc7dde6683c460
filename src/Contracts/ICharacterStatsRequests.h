#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Gear/CharacterStats.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class ICharacterStatsRequests
    : public platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
      public platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
      public platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse> {};

}  // namespace quorvex
