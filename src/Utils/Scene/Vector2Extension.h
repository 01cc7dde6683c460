#pragma once

#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/math/Vector2.h"

namespace quorvex {

class Vector2Extension {
public:
    // Degrees from up, the same for directions mirrored left and right: (1, 0) and (-1, 0) both
    // give 90, (0, 1) gives 0 and (0, -1) gives -180.
    static float GetRotationAngleFromJoystickDirection(platform::Vector2 direction) {
        const float angle = 90.0f - platform::FloatMath::Atan2(direction.y, direction.x) * 57.29578f;
        return direction.x > 0 ? angle : -angle;
    }
};

}  // namespace quorvex
