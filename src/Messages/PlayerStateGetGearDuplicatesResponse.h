/*
 * Returns a 64-bit duplicate count for the one rarity named in the request.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetGearDuplicatesResponse {
    int64_t amount = 0;
};

}  // namespace quorvex
