#pragma once

#include "platform/math/Vector3.h"

namespace quorvex {

class Vector3Extension {
public:
    // Depth follows height, so that objects lower on the screen are drawn in front.
    static platform::Vector3 UpdateYLayering(platform::Vector3 localPosition) {
        return {localPosition.x, localPosition.y, localPosition.y};
    }
};

}  // namespace quorvex
