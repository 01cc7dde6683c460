#pragma once

#include <cstdint>

namespace quorvex {

// About the level camera's view; nothing publishes or subscribes to it.

struct QuorvexCameraViewportChangedMessage {
    float orthographicSize = 0;
    float screenRatio = 0;
};

}  // namespace quorvex
