#pragma once

#include "DataSource/Player/PlayerStateGearData.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateRemoveGearDataRequest {
    PlayerStateGearData gearData;
};

}  // namespace quorvex
