#pragma once

#include <vector>

#include "platform/render/ScriptableRenderContext.h"

namespace platform {

class Camera;

// A scriptable pipeline: the engine calls Render once per frame with the cameras to draw.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;
    virtual void Render(ScriptableRenderContext& context, const std::vector<Camera*>& cameras) = 0;
};

}  // namespace platform
