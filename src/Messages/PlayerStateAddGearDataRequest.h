#pragma once

#include "DataSource/Player/PlayerStateGearData.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateAddGearDataRequest {
    PlayerStateGearData gearData;
};

}  // namespace quorvex
