/*
 * Returns the revive count in the same type the update request takes.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetReviveTimesResponse {
    int32_t reviveTimes = 0;
};

}  // namespace quorvex
