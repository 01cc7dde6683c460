/*
 * Returns the gear id for the requested gear type, empty by default.
 */
#pragma once

#include <string>

namespace quorvex {

struct PlayerStateGetEquippedGearIdResponse {
    std::string gearId;
};

}  // namespace quorvex
