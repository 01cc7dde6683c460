#pragma once

#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/render/ScriptableRenderContext.h"

namespace platform {

class Camera;

// A render pipeline: once per frame, in the Render step, it is handed the enabled cameras in depth
// order and a fresh context to record into.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;
    virtual void Render(ScriptableRenderContext& context, const std::vector<Camera*>& cameras) = 0;

    // The pipeline of the current runtime (none by default); the last frame's context is kept.
    static void SetCurrent(std::shared_ptr<RenderPipeline> pipeline);
    static RenderPipeline* current();
    static const ScriptableRenderContext* lastContext();
};

}  // namespace platform
