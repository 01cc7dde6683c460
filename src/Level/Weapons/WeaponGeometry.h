#pragma once

#include <cmath>

#include "platform/math/Vector3.h"

namespace quorvex {

// Weapon aim angles are kept in degrees, as the transforms take them.
inline constexpr float kRadToDeg = 57.29578f;

// Distance in the play plane: depth does not count.
inline float PlanarDistance(platform::Vector3 a, platform::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace quorvex
