#pragma once

#include <string>

#include "Data/GearType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateUpdateEquippedGearRequest {
    GearType gearType{};
    std::string newGearId;
};

}  // namespace quorvex
