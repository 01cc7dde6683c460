#pragma once

#include "src/Data/GearRarityType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetGearDuplicatesRequest {
    GearRarityType rarity{};
};

}  // namespace quorvex
