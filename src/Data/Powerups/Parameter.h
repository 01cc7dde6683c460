/*
 * Pairs a powerup stat with its float value and declares the hook for listing both as fields.
 */
#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupStats.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct Parameter {
    PowerupStats name{};
    float value = 0;

    static void DescribeFields(platform::Fields<Parameter>& fields);
};

}  // namespace quorvex
