/*
 * Returns the gear list by value; an empty vector means no gear.
 */
#pragma once

#include <vector>

#include "DataSource/Player/PlayerStateGearData.h"

namespace quorvex {

struct PlayerStateGetAllGearsResponse {
    std::vector<PlayerStateGearData> gears;
};

}  // namespace quorvex
