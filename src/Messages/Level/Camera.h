#pragma once

#include <cstdint>

namespace quorvex {

// About the level camera's view; nothing publishes it yet.

struct QuorvexCameraViewportChangedMessage {
    float orthographicSize = 0;
    float screenRatio = 0;
};

}  // namespace quorvex
