/*
 * Pairs one powerup stat with the float value that goes with it.
 */
#pragma once

#include <cstdint>

#include "src/Data/PowerupStats.h"

namespace quorvex {

struct Parameter {
    PowerupStats name{};
    float value = 0;
};

}  // namespace quorvex
