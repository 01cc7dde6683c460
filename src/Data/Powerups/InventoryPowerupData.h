/*
 * Describes one powerup in the inventory: its id and type, level, evolution flag and sort order.
 */
#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupType.h"

namespace quorvex {

struct InventoryPowerupData {
    PowerupId powerupId{};
    PowerupType powerupType{};
    int32_t powerupLevel = 0;
    bool isEvolution = false;
    uint16_t sortOrder = 0;
};

}  // namespace quorvex
