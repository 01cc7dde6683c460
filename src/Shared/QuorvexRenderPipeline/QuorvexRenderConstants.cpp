/*
 * Resolves the names in the constants to the numbers the engine works with.
 */
#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"

#include "platform/render/Material.h"
#include "platform/scene/LayerMask.h"

namespace quorvex {

// Looked up on the first call and kept in a static; the layer functions below ask again on each
// call.
int32_t QuorvexRenderConstants::CORE_FRAMEBUFFER_ID() {
    static const int32_t id = platform::Material::PropertyId(CORE_FRAMEBUFFER);
    return id;
}

int QuorvexRenderConstants::LAYER_DEFAULT() { return platform::LayerMask::NameToLayer("Default"); }
int QuorvexRenderConstants::LAYER_UI() { return platform::LayerMask::NameToLayer("UI"); }
int QuorvexRenderConstants::LAYER_OFFSCREEN() { return platform::LayerMask::NameToLayer("Offscreen"); }

}  // namespace quorvex
