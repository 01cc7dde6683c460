#pragma once

#include "Data/GearType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetEquippedGearIdRequest {
    GearType gearType{};
};

}  // namespace quorvex
