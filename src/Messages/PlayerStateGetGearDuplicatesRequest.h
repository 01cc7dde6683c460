#pragma once

#include "Data/GearRarityType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetGearDuplicatesRequest {
    GearRarityType rarity{};
};

}  // namespace quorvex
