/*
 * Announces the camera's orthographic size and the screen ratio together after a change.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct QuorvexCameraViewportChangedMessage {
    float orthographicSize = 0;
    float screenRatio = 0;
};

}  // namespace quorvex
