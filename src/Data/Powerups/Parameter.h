#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupStats.h"

namespace quorvex {

struct Parameter {
    PowerupStats name{};
    float value = 0;
};

}  // namespace quorvex
