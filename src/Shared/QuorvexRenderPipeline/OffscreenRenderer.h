#pragma once

#include "Shared/QuorvexRenderPipeline/BatchingSettings.h"
#include "Shared/QuorvexRenderPipeline/RendererBase.h"

namespace quorvex {

// Draws a camera of the offscreen layer into its own render texture.
class OffscreenRenderer final : public RendererBase {
public:
    OffscreenRenderer();
    void Render(platform::ScriptableRenderContext& context, platform::Camera& camera, const BatchingSettings& batching);
};

}  // namespace quorvex
