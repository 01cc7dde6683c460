#include "Shared/QuorvexRenderPipeline/CoreRenderer.h"

#include <cmath>
#include <optional>

#include "platform/render/GraphicsSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

using platform::RenderTargetIdentifier;
using Constants = QuorvexRenderConstants;

CoreRenderer::CoreRenderer() : RendererBase(Constants::CORE_RENDERER_TAG) {
    _projectionParams.x = platform::GraphicsSettings::Current().uvStartsAtTop ? -1.0f : 1.0f;
}

void CoreRenderer::Render(platform::ScriptableRenderContext& context, platform::Camera* mainCamera, platform::Camera* uiCamera,
                          int samples, float renderScale, float lowResRenderScale, const BatchingSettings& batching,
                          const VariableResolutionSettings& variableResolution, const ReplacementMaterialSettings& replacements,
                          const std::shared_ptr<GetScreenshotHandle>& screenshot) {
    auto& runtime = platform::Runtime::Current();
    platform::Camera* reference = mainCamera ? mainCamera : uiCamera;
    float scale = renderScale;
    // A pace of 0 or less has no low-resolution frames (it would divide by zero).
    if (variableResolution.enabled && variableResolution.framePace > 0 && runtime.frameCount() % variableResolution.framePace == 0)
        scale = lowResRenderScale;
    const int width = static_cast<int>(std::floor(static_cast<float>(reference->pixelWidth()) * scale));
    const int height = static_cast<int>(std::floor(static_cast<float>(reference->pixelHeight()) * scale));
    if (width < 1 || height < 1) return;

    std::optional<platform::CullingResults> mainCulling, uiCulling;
    if (mainCamera) mainCulling = context.Cull(*mainCamera);
    if (uiCamera) uiCulling = context.Cull(*uiCamera);

    _buffer.Clear();
    _buffer.BeginSample(Constants::CORE_RENDERER_TAG);
    Execute(context);

    const int32_t framebuffer = Constants::CORE_FRAMEBUFFER_ID();
    _buffer.GetTemporaryRT(framebuffer, width, height, 32, true, samples);
    _buffer.SetRenderTarget(RenderTargetIdentifier::Temporary(framebuffer), false, true);
    _buffer.ClearRenderTarget(true, true, platform::Color::clear());

    const float t = runtime.timeSinceSceneLoad();
    const float T = runtime.time();
    _time = {t / 20.0f, t, 2.0f * t, 3.0f * t};
    _sinTime = {std::sin(T / 8.0f), std::sin(T / 4.0f), std::sin(T / 2.0f), std::sin(T)};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    _buffer.SetGlobalVector(Constants::TIME, _time);
    _buffer.SetGlobalVector(Constants::SIN_TIME, _sinTime);
    _buffer.SetGlobalVector(Constants::SCREEN_PARAMS, {w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h});
    Execute(context);

    if (mainCulling) DrawCamera(context, *mainCamera, *mainCulling, batching, replacements);
    if (uiCulling) DrawCamera(context, *uiCamera, *uiCulling, batching, replacements);

    _buffer.Clear();
    if (screenshot && screenshot->request)
        _buffer.Blit(RenderTargetIdentifier::Temporary(framebuffer), RenderTargetIdentifier::Of(screenshot->request->targetTexture),
                     screenshot->request->copyMaterial);
    _buffer.Blit(RenderTargetIdentifier::Temporary(framebuffer), RenderTargetIdentifier::CameraTarget(), replacements.finalBlitMaterial);
    _buffer.ReleaseTemporaryRT(framebuffer);
    Execute(context);
    _buffer.EndSample(Constants::CORE_RENDERER_TAG);
    Execute(context);
    context.Submit();
}

void CoreRenderer::DrawCamera(platform::ScriptableRenderContext& context, platform::Camera& camera,
                              const platform::CullingResults& culling, const BatchingSettings& batching,
                              const ReplacementMaterialSettings& replacements) {
    _projectionParams.y = camera.nearClipPlane;
    _projectionParams.z = camera.farClipPlane;
    _projectionParams.w = 1.0f / camera.farClipPlane;
    _buffer.Clear();
    _buffer.SetViewProjectionMatrices(camera);
    _buffer.SetGlobalVector(Constants::WORLD_SPACE_CAMERA_POS, platform::Vector4(camera.transform()->position(), 0.0f));
    _buffer.SetGlobalVector(Constants::PROJECTION_PARAMS, _projectionParams);
    Execute(context);
    DrawOpaque(context, culling, camera, platform::SortingCriteria::CommonOpaque, batching.instancing, batching.dynamicBatching,
               replacements.opaqueReplacementMaterial);
    DrawTransparent(context, culling, camera, platform::SortingCriteria::CommonTransparent, batching.instancing,
                    batching.dynamicBatching, replacements.transparentReplacementMaterial);
}

}  // namespace quorvex
