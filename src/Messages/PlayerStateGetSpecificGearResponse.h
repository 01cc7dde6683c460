/*
 * Returns a full gear record by value for the id in the request.
 */
#pragma once

#include "DataSource/Player/PlayerStateGearData.h"

namespace quorvex {

struct PlayerStateGetSpecificGearResponse {
    PlayerStateGearData gearData;
};

}  // namespace quorvex
