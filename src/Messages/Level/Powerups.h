#pragma once

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupType.h"

namespace quorvex {

// Published by the power-up offer when the player picks one.

struct PowerupChosenMessage {
    PowerupType powerupType{};
    PowerupId powerupId{};
};

}  // namespace quorvex
