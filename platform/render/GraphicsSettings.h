#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ScriptableRenderContext.h"

namespace platform {

// The rendering settings of the running runtime and its pipeline, which the frame's Render step
// calls with the enabled cameras in depth order.
class GraphicsSettings {
public:
    static GraphicsSettings& Current();

    bool useScriptableRenderPipelineBatching = false;
    // The quality setting's anti-aliasing sample count.
    int32_t antiAliasing = 0;
    // Whether texture coordinates start at the top on the graphics device.
    bool uvStartsAtTop = false;

    void SetRenderPipeline(std::shared_ptr<RenderPipeline> pipeline);
    const std::shared_ptr<RenderPipeline>& renderPipeline() const { return _pipeline; }
    // What the pipeline recorded in the last frame.
    const ScriptableRenderContext& lastFrame() const { return _lastFrame; }

private:
    std::shared_ptr<RenderPipeline> _pipeline;
    ScriptableRenderContext _lastFrame;
    Subscription _hook;
};

}  // namespace platform
