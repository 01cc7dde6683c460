#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupId.h"

namespace quorvex {

// One power-up the player owns in a running level.
struct PowerupLevelStateData {
    PowerupId powerupID = PowerupId::MiniDrone;
    int32_t currentLevel = 0;
    // Position in the power-up bar.
    uint16_t sortOrder = 0;

    bool operator==(const PowerupLevelStateData&) const = default;
};

}  // namespace quorvex
