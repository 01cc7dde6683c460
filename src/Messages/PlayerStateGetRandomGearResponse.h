/*
 * Returns a whole gear record by value rather than just its id.
 */
#pragma once

#include "DataSource/Player/PlayerStateGearData.h"

namespace quorvex {

struct PlayerStateGetRandomGearResponse {
    PlayerStateGearData gearData;
};

}  // namespace quorvex
