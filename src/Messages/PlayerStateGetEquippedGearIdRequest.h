#pragma once

#include "Data/Gear/GearType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetEquippedGearIdRequest {
    GearType gearType{};
};

}  // namespace quorvex
