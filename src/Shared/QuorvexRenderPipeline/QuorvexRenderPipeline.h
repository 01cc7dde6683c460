#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"

#include "Shared/QuorvexRenderPipeline/BatchingSettings.h"
#include "Shared/QuorvexRenderPipeline/CoreRenderer.h"
#include "Shared/QuorvexRenderPipeline/GetScreenshotHandle.h"
#include "Shared/QuorvexRenderPipeline/GetScreenshotRequest.h"
#include "Shared/QuorvexRenderPipeline/OffscreenRenderer.h"
#include "Shared/QuorvexRenderPipeline/ReplacementMaterialSettings.h"
#include "Shared/QuorvexRenderPipeline/VariableResolutionSettings.h"

namespace quorvex {

// Draws the first gameplay camera (layer "Default") and the first interface camera (layer "UI")
// into one scaled off-screen target copied to the screen in one blit; cameras on layer
// "Offscreen" draw into their own textures first. Serves one pending screenshot per frame.
class QuorvexRenderPipeline final : public platform::RenderPipeline {
public:
    QuorvexRenderPipeline(float renderScale, float lowResRenderScale, bool enableMSAA, BatchingSettings batchingSettings,
                          VariableResolutionSettings variableResolutionSettings,
                          platform::ObjectRef<platform::Material> copyMaterial, platform::Color clearColor,
                          ReplacementMaterialSettings replacementMaterials = {}, bool renderMainCamera = false,
                          bool renderUICamera = false);

    // Kept within [0.1, 1].
    float scaleFactor() const { return _renderScale; }
    void SetScaleFactor(float value);
    float lowResScaleFactor() const { return _lowResRenderScale; }
    void SetLowResScaleFactor(float value);

    // Changing SRPBatching here leaves the engine's switch as construction set it.
    bool enableMSAA;
    BatchingSettings batchingSettings;
    VariableResolutionSettings variableResolutionSettings;

    void Render(platform::ScriptableRenderContext& context, const std::vector<platform::Camera*>& cameras) override;

    // Replaces a pending request, which then completes cancelled. A null request gives a handle
    // that is already complete with an error.
    static std::shared_ptr<GetScreenshotHandle> RequestGetScreenshot(std::shared_ptr<GetScreenshotRequest> request);

private:
    float _renderScale;
    float _lowResRenderScale;
    std::unique_ptr<CoreRenderer> _coreRenderer;
    std::unique_ptr<OffscreenRenderer> _offscreenRenderer;
    platform::Color _clearColor;
    ReplacementMaterialSettings _replacementMaterials;
    platform::ObjectRef<platform::Material> _copyMaterial;

    static inline std::shared_ptr<GetScreenshotHandle> _pendingScreenshot;
};

}  // namespace quorvex
