#include "Shared/QuorvexRenderPipeline/RendererBase.h"

#include <utility>

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

using platform::RenderQueueRange;

void RendererBase::DrawOpaque(platform::ScriptableRenderContext& context, const platform::CullingResults& culling,
                              const platform::Camera& camera, platform::SortingCriteria sorting, bool instancing,
                              bool dynamicBatching, std::shared_ptr<platform::Material> replacement) const {
    Draw(context, culling, camera, RenderQueueRange::opaque(), sorting, instancing, dynamicBatching, std::move(replacement));
}

void RendererBase::DrawTransparent(platform::ScriptableRenderContext& context, const platform::CullingResults& culling,
                                   const platform::Camera& camera, platform::SortingCriteria sorting, bool instancing,
                                   bool dynamicBatching, std::shared_ptr<platform::Material> replacement) const {
    Draw(context, culling, camera, RenderQueueRange::transparent(), sorting, instancing, dynamicBatching, std::move(replacement));
}

void RendererBase::Draw(platform::ScriptableRenderContext& context, const platform::CullingResults& culling,
                        const platform::Camera& camera, RenderQueueRange range, platform::SortingCriteria sorting,
                        bool instancing, bool dynamicBatching, std::shared_ptr<platform::Material> replacement) const {
    platform::DrawRenderersCall draw;
    draw.passTag = QuorvexRenderConstants::SRP_UNLIT_SHADER_TAG;
    draw.queueRange = range;
    draw.layerMask = camera.cullingMask;
    draw.sorting = sorting;
    draw.distanceMetric = camera.orthographic ? platform::DistanceMetric::Orthographic : platform::DistanceMetric::Perspective;
    draw.enableInstancing = instancing;
    draw.enableDynamicBatching = dynamicBatching;
    draw.overrideMaterial = std::move(replacement);
    context.DrawRenderers(culling, std::move(draw));
}

}  // namespace quorvex
