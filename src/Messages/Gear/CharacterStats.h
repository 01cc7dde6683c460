#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupId.h"

namespace quorvex {

// Answered by CharacterStatsSystem (ICharacterStatsRequests).

struct GetCharacterStatRequest {
    PowerupId powerupId{};
};

struct GetCharacterStatResponse {
    float statValue = 0;
};

struct SetCharacterStatDebugRequest {
    float hpValue = 0;
    float atkValue = 0;
};

struct SetCharacterStatDebugResponse {};

struct UpdateDebugModeForStatsRequest {
    bool isDebugMode = false;
};

struct UpdateDebugModeForStatsResponse {};

}  // namespace quorvex
