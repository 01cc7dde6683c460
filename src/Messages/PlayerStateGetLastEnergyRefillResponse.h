/*
 * Carries the last refill as a raw 64-bit integer whose type states no unit.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetLastEnergyRefillResponse {
    int64_t lastEnergyRefillTimeSpan = 0;
};

}  // namespace quorvex
