#pragma once

#include "platform/scene/LayerMask.h"

namespace platform {

// What a query keeps. The default keeps everything, triggers included, so a filter that only sets
// the layer mask still finds triggers.
struct ContactFilter {
    bool useLayerMask = false;
    LayerMask layerMask{-1};
    bool useTriggers = true;
};

}  // namespace platform
