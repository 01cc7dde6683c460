/*
 * Encodes one renderer draw as a space-separated pass string and hands it to the context.
 */
#include "Shared/QuorvexRenderPipeline/RendererBase.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

namespace quorvex {

void RendererBase::Draw(platform::ScriptableRenderContext& context, const platform::Camera& camera, const char* queue,
                        const char* sorting, bool instancing, bool dynamicBatching, const platform::Material* replacement) const {
    std::string pass = std::string(QuorvexRenderConstants::SRP_UNLIT_SHADER_TAG) + " " + queue + " " + sorting +
                       (camera.orthographic ? " orthographic" : " perspective");
    // Optional parts are appended in this fixed order; an opaque perspective draw with instancing
    // ends in "perspective instancing", with nothing written for options that are off.
    if (instancing) pass += " instancing";
    if (dynamicBatching) pass += " dynamicBatching";
    if (replacement) pass += " override " + replacement->name;
    context.DrawRenderers(camera, pass);
}

}  // namespace quorvex
