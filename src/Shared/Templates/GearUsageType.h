#pragma once

#include <cstdint>

namespace quorvex {

// Where a gear picture is shown.
enum class GearUsageType : int32_t {
    Character = 0,
    Game = 1,
    Reward = 2,
};

}  // namespace quorvex
