#pragma once

#include "Data/PowerupId.h"

namespace quorvex {

// Answered by CharacterStatsSystem.
struct GetCharacterStatRequest {
    PowerupId powerupId{};
};

}  // namespace quorvex
