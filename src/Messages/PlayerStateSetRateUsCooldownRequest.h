#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetRateUsCooldownRequest {
    platform::DateTime rateUsNextCooldown;
    uint8_t starRatingReceived = 0;
};

}  // namespace quorvex
