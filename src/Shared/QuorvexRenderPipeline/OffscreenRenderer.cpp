/*
 * Draws one camera on its own: cull, set up the camera, clear, opaque, transparent, submit. Each
 * call submits its own work, so it does not depend on the on-screen renderer.
 */
#include "Shared/QuorvexRenderPipeline/OffscreenRenderer.h"

#include <vector>

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

OffscreenRenderer::OffscreenRenderer() : RendererBase(QuorvexRenderConstants::OFFSCREEN_RENDERER_TAG) {}

void OffscreenRenderer::Render(platform::ScriptableRenderContext& context, platform::Camera& camera,
                               const BatchingSettings& batching) {
    std::vector<const platform::Renderer*> visible;
    // Returns before BeginSample, so a failed cull leaves no open sample; the texture is not
    // cleared either.
    if (!context.Cull(camera, visible)) return;
    _buffer.BeginSample(QuorvexRenderConstants::OFFSCREEN_RENDERER_TAG);
    Execute(context);
    // Must precede the clear, which is meant for this camera's target.
    context.SetupCameraProperties(camera);
    // The camera has no clear flags of its own here: it clears like a sky camera, depth and colour.
    _buffer.ClearRenderTarget(true, true, camera.backgroundColor);
    Execute(context);
    // The nullptr means no replacement material: those settings apply to the on-screen cameras
    // only.
    DrawOpaque(context, camera, "CommonOpaque", batching.instancing, batching.dynamicBatching, nullptr);
    DrawTransparent(context, camera, "BackToFront", batching.instancing, batching.dynamicBatching, nullptr);
    _buffer.EndSample(QuorvexRenderConstants::OFFSCREEN_RENDERER_TAG);
    Execute(context);
    context.Submit();
}

}  // namespace quorvex
