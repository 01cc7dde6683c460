/*
 * Returns the next cooldown as a 64-bit integer, while the set request takes a DateTime.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetRateUsCooldownResponse {
    int64_t rateUsNextCooldown = 0;
};

}  // namespace quorvex
