#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/compat/FloatMath.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Task.h"

#include "Utils/TaskExtensions.h"

namespace quorvex::boss_projectile {

// The elapsed share of a duration, clamped to 0-1; a duration of 0 or less is already over.
inline float Share(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

// The angle of a direction in the plane, in degrees.
inline float Degrees(platform::Vector3 direction) {
    return platform::FloatMath::Atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace quorvex::boss_projectile
