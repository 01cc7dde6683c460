#pragma once

#include <cstdint>

namespace quorvex {

enum class PowerupType : int32_t {
    Active = 0,
    Passive = 1,
    Evolution = 2,
    Pack = 3,
};

}  // namespace quorvex
