/*
 * Renders one frame: it picks the scale, culls both cameras, gets a temporary target, publishes
 * the shader globals, draws gameplay and then interface into that target, and copies the result
 * out. Commands are recorded in the inherited _buffer and passed to the context by Execute, and
 * Submit comes last. The globals must be set before the cameras draw, and the target may be
 * released only after the last copy from it.
 */
#include "Shared/QuorvexRenderPipeline/CoreRenderer.h"

#include <cmath>
#include <vector>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

using Constants = QuorvexRenderConstants;
using platform::Material;

CoreRenderer::CoreRenderer() : RendererBase(Constants::CORE_RENDERER_TAG) {
    // The sign follows where texture v starts: -1 when that is the top. DrawCamera fills y, z and
    // w per camera and leaves x alone.
    _projectionParams.x = platform::GraphicsSettings::Current().uvStartsAtTop ? -1.0f : 1.0f;
}

void CoreRenderer::Render(platform::ScriptableRenderContext& context, platform::Camera* mainCamera, platform::Camera* uiCamera,
                          int samples, float renderScale, float lowResRenderScale, const BatchingSettings& batching,
                          const VariableResolutionSettings& variableResolution, const ReplacementMaterialSettings& replacements,
                          const std::shared_ptr<GetScreenshotHandle>& screenshot) {
    auto& runtime = platform::Runtime::Current();
    // At least one camera must be given, since the size is read from this pointer. With both
    // present the main camera alone decides it.
    platform::Camera* reference = mainCamera ? mainCamera : uiCamera;
    // With a frame pace of 3, frames 0, 3 and 6 use lowResRenderScale and the frames between use
    // renderScale.
    float scale = renderScale;
    // A pace of 0 or less has no low-resolution frames (it would divide by zero).
    if (variableResolution.enabled && variableResolution.framePace > 0 && runtime.frameCount() % variableResolution.framePace == 0)
        scale = lowResRenderScale;
    // Rounds down: 1125 pixels at scale 0.5 give 562.5 and so 562.
    const int width = platform::Math::TruncateTo<int>(std::floor(static_cast<float>(reference->pixelWidth()) * scale));
    const int height = platform::Math::TruncateTo<int>(std::floor(static_cast<float>(reference->pixelHeight()) * scale));
    // Leaves before a temporary target is requested, and keeps 1 / w and 1 / h below from dividing
    // by zero.
    if (width < 1 || height < 1) return;

    std::vector<const platform::Renderer*> visible;
    // A missing camera or a failed cull only skips that camera's draw; the target is still cleared
    // and copied to the screen.
    const bool drawMain = mainCamera && context.Cull(*mainCamera, visible);
    const bool drawUI = uiCamera && context.Cull(*uiCamera, visible);

    _buffer.Clear();
    _buffer.BeginSample(Constants::CORE_RENDERER_TAG);
    Execute(context);

    const int32_t framebuffer = Constants::CORE_FRAMEBUFFER_ID();
    _buffer.GetTemporaryRT(framebuffer, width, height, 32, samples);
    _buffer.SetRenderTarget(framebuffer);
    _buffer.ClearRenderTarget(true, true, platform::Color::clear());

    const float t = runtime.timeSinceSceneLoad();
    const float T = runtime.time();
    // At t = 40 this is {2, 40, 80, 120}. It counts from the scene load, while the sines below use
    // the runtime's overall time, so the two do not restart together.
    _time = {t / 20.0f, t, 2.0f * t, 3.0f * t};
    using platform::FloatMath;
    _sinTime = {FloatMath::Sin(T / 8.0f), FloatMath::Sin(T / 4.0f), FloatMath::Sin(T / 2.0f), FloatMath::Sin(T)};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    _buffer.SetGlobalVector(Material::PropertyId(Constants::TIME), _time);
    _buffer.SetGlobalVector(Material::PropertyId(Constants::SIN_TIME), _sinTime);
    // Describes the scaled target, not the screen: 500 by 250 gives {500, 250, 1.002, 1.004}.
    _buffer.SetGlobalVector(Material::PropertyId(Constants::SCREEN_PARAMS), {w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h});
    Execute(context);

    // The interface comes second to land on top of gameplay. DrawCamera records no clear, so both
    // share the colour and depth cleared above.
    if (drawMain) DrawCamera(context, *mainCamera, batching, replacements);
    if (drawUI) DrawCamera(context, *uiCamera, batching, replacements);

    _buffer.Clear();
    // Copied before the final blit, so a screenshot shows both cameras at the scaled size but not
    // the effect of finalBlitMaterial. Without a target texture the copy is skipped.
    if (screenshot && screenshot->request) {
        if (auto* target = screenshot->request->targetTexture.Get())
            _buffer.Blit(framebuffer, *target, screenshot->request->copyMaterial.Get());
    }
    _buffer.Blit(framebuffer, 0, replacements.finalBlitMaterial.Get());
    _buffer.ReleaseTemporaryRT(framebuffer);
    Execute(context);
    _buffer.EndSample(Constants::CORE_RENDERER_TAG);
    Execute(context);
    context.Submit();
}

void CoreRenderer::DrawCamera(platform::ScriptableRenderContext& context, platform::Camera& camera, const BatchingSettings& batching,
                              const ReplacementMaterialSettings& replacements) {
    _projectionParams.y = camera.nearClipPlane;
    _projectionParams.z = camera.farClipPlane;
    // A far plane of 500 gives 0.002.
    _projectionParams.w = 1.0f / camera.farClipPlane;
    _buffer.Clear();
    _buffer.SetViewProjectionMatrices(camera);
    _buffer.SetGlobalVector(Material::PropertyId(Constants::WORLD_SPACE_CAMERA_POS),
                            platform::Vector4(camera.transform()->position(), 0.0f));
    _buffer.SetGlobalVector(Material::PropertyId(Constants::PROJECTION_PARAMS), _projectionParams);
    Execute(context);
    // Opaque geometry goes first so that transparent surfaces blend over finished colour and
    // depth.
    DrawOpaque(context, camera, "CommonOpaque", batching.instancing, batching.dynamicBatching,
               replacements.opaqueReplacementMaterial.Get());
    DrawTransparent(context, camera, "CommonTransparent", batching.instancing, batching.dynamicBatching,
                    replacements.transparentReplacementMaterial.Get());
}

}  // namespace quorvex
