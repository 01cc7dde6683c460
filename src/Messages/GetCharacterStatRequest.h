#pragma once

#include "Data/Powerups/PowerupId.h"

namespace quorvex {

// Answered by CharacterStatsSystem.
struct GetCharacterStatRequest {
    PowerupId powerupId{};
};

}  // namespace quorvex
