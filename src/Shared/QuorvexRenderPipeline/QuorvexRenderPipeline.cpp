/*
 * Sorts a frame's cameras by the layer of their object and sends them to two renderers. Offscreen
 * cameras are drawn first, each into its own texture; then the first default-layer camera and the
 * first UI camera go together to the core renderer. Screenshots pass through a single pending
 * slot: RequestGetScreenshot fills it, and a frame with an on-screen camera empties it and marks
 * the handle complete.
 */
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

namespace {

// NaN would pass the clamp and make every frame empty; it takes the lower bound.
float ClampScale(float value) { return std::isnan(value) ? 0.1f : std::clamp(value, 0.1f, 1.0f); }

}  // namespace

// Both scales are clamped to 0.1 to 1, so 0 becomes 0.1 and 1.5 becomes 1. The two unnamed flags
// are accepted but have no effect.
QuorvexRenderPipeline::QuorvexRenderPipeline(float renderScale, float lowResRenderScale, bool enableMSAA_,
                                             BatchingSettings batchingSettings_,
                                             VariableResolutionSettings variableResolutionSettings_,
                                             platform::ObjectRef<platform::Material> copyMaterial, platform::Color clearColor,
                                             ReplacementMaterialSettings replacementMaterials, bool, bool)
    : enableMSAA(enableMSAA_),
      batchingSettings(batchingSettings_),
      variableResolutionSettings(variableResolutionSettings_),
      _renderScale(ClampScale(renderScale)),
      _lowResRenderScale(ClampScale(lowResRenderScale)),
      _clearColor(clearColor),
      _replacementMaterials(std::move(replacementMaterials)),
      _copyMaterial(std::move(copyMaterial)) {
    // This is a global graphics setting, applied here once; Render does not apply it again.
    platform::GraphicsSettings::Current().useScriptableRenderPipelineBatching = batchingSettings.SRPBatching;
}

void QuorvexRenderPipeline::SetScaleFactor(float value) { _renderScale = ClampScale(value); }

void QuorvexRenderPipeline::SetLowResScaleFactor(float value) { _lowResRenderScale = ClampScale(value); }

void QuorvexRenderPipeline::Render(platform::ScriptableRenderContext& context, const std::vector<platform::Camera*>& cameras) {
    // The renderers are created on the first frame and kept for later ones.
    if (!_coreRenderer) _coreRenderer = std::make_unique<CoreRenderer>();
    if (!_offscreenRenderer) _offscreenRenderer = std::make_unique<OffscreenRenderer>();

    // An antiAliasing value of 0 becomes 1 sample and 4 stays 4; with MSAA disabled it is 1
    // whatever the setting.
    int samples = enableMSAA ? platform::GraphicsSettings::Current().antiAliasing : 1;
    if (samples < 2) samples = 1;

    const int offscreenLayer = QuorvexRenderConstants::LAYER_OFFSCREEN();
    // Runs before the on-screen cameras so that materials they draw can show this frame's
    // offscreen textures.
    for (platform::Camera* camera : cameras) {
        if (camera->gameObject()->layer() != offscreenLayer) continue;
        if (camera->targetTexture) _offscreenRenderer->Render(context, *camera, batchingSettings);
        else
            platform::Log::Warning("Camera " + camera->gameObject()->name +
                                   " is on offscreen layer, but rendering to primary framebuffer. It will be ignored");
    }

    const int defaultLayer = QuorvexRenderConstants::LAYER_DEFAULT();
    const int uiLayer = QuorvexRenderConstants::LAYER_UI();
    platform::Camera* mainCamera = nullptr;
    platform::Camera* uiCamera = nullptr;
    // The first match in list order wins, so the order of cameras matters. Cameras on other layers
    // are passed over without a warning.
    for (platform::Camera* camera : cameras) {
        const int layer = camera->gameObject()->layer();
        if (layer == defaultLayer) {
            if (!mainCamera) mainCamera = camera;
            else platform::Log::Warning("Multiple main cameras found, additional cameras ignored");
        } else if (layer == uiLayer) {
            if (!uiCamera) uiCamera = camera;
            else platform::Log::Warning("Multiple UI cameras found, additional cameras ignored");
        }
    }
    // Also guarantees the core renderer a camera to size its target from. A pending screenshot
    // stays in the slot for a later frame.
    if (!mainCamera && !uiCamera) return;

    auto pending = _pendingScreenshot;
    // Writes into the request object the caller shares, so the caller will see the material filled
    // in.
    if (pending && pending->request && !pending->request->copyMaterial) pending->request->copyMaterial = _copyMaterial;
    _coreRenderer->Render(context, mainCamera, uiCamera, samples, _renderScale, _lowResRenderScale, batchingSettings,
                          variableResolutionSettings, _replacementMaterials, pending);
    if (pending) {
        // Emptying the slot keeps the next frame from copying again; the caller's handle stays
        // valid through shared ownership.
        _pendingScreenshot = nullptr;
        pending->complete = true;
    }
}

// Never returns null. A null request gets a handle that is already complete and carries the
// exception, and a screenshot already waiting is left undisturbed.
std::shared_ptr<GetScreenshotHandle> QuorvexRenderPipeline::RequestGetScreenshot(std::shared_ptr<GetScreenshotRequest> request) {
    if (!request) {
        auto refused = std::make_shared<GetScreenshotHandle>();
        refused->complete = true;
        refused->exception = std::make_shared<platform::ArgumentException>("Invalid screenshot request");
        return refused;
    }
    // Only one request can wait. If A and then B arrive before a frame, A is completed with the
    // cancellation exception, so its poller stops waiting, and B takes the slot.
    if (_pendingScreenshot && !_pendingScreenshot->complete) {
        _pendingScreenshot->complete = true;
        _pendingScreenshot->exception = std::make_shared<platform::OperationCanceledException>("Cancelled by other request");
    }
    // A new handle instead of a reused one, because the previous caller may still be reading the
    // old one.
    _pendingScreenshot = std::make_shared<GetScreenshotHandle>();
    _pendingScreenshot->request = std::move(request);
    return _pendingScreenshot;
}

}  // namespace quorvex
