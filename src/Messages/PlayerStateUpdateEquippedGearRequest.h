#pragma once

#include <string>

#include "Data/Gear/GearType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateUpdateEquippedGearRequest {
    GearType gearType{};
    std::string newGearId;
};

}  // namespace quorvex
