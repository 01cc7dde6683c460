#pragma once

#include "Data/PowerupId.h"
#include "Data/PowerupType.h"

namespace quorvex {

struct PowerupChosenMessage {
    PowerupType powerupType{};
    PowerupId powerupId{};
};

}  // namespace quorvex
