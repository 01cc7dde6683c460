#pragma once

#include "Data/Gear/GearRarityType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetGearDuplicatesRequest {
    GearRarityType rarity{};
};

}  // namespace quorvex
