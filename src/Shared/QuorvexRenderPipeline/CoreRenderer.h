/*
 * Declares the renderer for the on-screen cameras, whose single public entry draws a whole frame.
 * The vectors are members that Render and DrawCamera refill before uploading them as shader
 * globals.
 */
#pragma once

#include <memory>

#include "platform/math/Vector4.h"

#include "Shared/QuorvexRenderPipeline/BatchingSettings.h"
#include "Shared/QuorvexRenderPipeline/GetScreenshotHandle.h"
#include "Shared/QuorvexRenderPipeline/RendererBase.h"
#include "Shared/QuorvexRenderPipeline/ReplacementMaterialSettings.h"
#include "Shared/QuorvexRenderPipeline/VariableResolutionSettings.h"

namespace quorvex {

// Draws the gameplay and interface cameras into one scaled target and copies it to the screen.
class CoreRenderer final : public RendererBase {
public:
    CoreRenderer();

    void Render(platform::ScriptableRenderContext& context, platform::Camera* mainCamera, platform::Camera* uiCamera,
                int samples, float renderScale, float lowResRenderScale, const BatchingSettings& batching,
                const VariableResolutionSettings& variableResolution, const ReplacementMaterialSettings& replacements,
                const std::shared_ptr<GetScreenshotHandle>& screenshot);

private:
    // Expects the target to be bound and cleared by Render; it sets only the camera's matrices,
    // position and clip planes, then draws.
    void DrawCamera(platform::ScriptableRenderContext& context, platform::Camera& camera, const BatchingSettings& batching,
                    const ReplacementMaterialSettings& replacements);

    platform::Vector4 _time;
    platform::Vector4 _sinTime;
    // x is the constructor's flip sign; y, z and w are near, far and 1 / far of the camera drawn
    // last.
    platform::Vector4 _projectionParams;
};

}  // namespace quorvex
