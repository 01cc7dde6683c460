/*
 * Announces the chosen powerup by both its type and its id.
 */
#pragma once

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupType.h"

namespace quorvex {

struct PowerupChosenMessage {
    PowerupType powerupType{};
    PowerupId powerupId{};
};

}  // namespace quorvex
