#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/RenderQueueRange.h"
#include "platform/render/SortingCriteria.h"

namespace platform {

// One draw of the renderers a camera sees, as the context recorded it.
struct DrawRenderersCall {
    std::string camera;
    std::string passTag;
    RenderQueueRange queueRange;
    int32_t layerMask = -1;
    SortingCriteria sorting = SortingCriteria::None;
    DistanceMetric distanceMetric = DistanceMetric::Perspective;
    bool enableInstancing = false;
    bool enableDynamicBatching = false;
    std::shared_ptr<Material> overrideMaterial;
};

}  // namespace platform
