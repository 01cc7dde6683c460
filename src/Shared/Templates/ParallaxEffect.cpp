/*
 * While enabled, each update reads a layer's texture vector from its material, shifts x and writes
 * it back. The scroll position therefore lives in the material, and disabling pauses the scroll
 * without resetting it.
 */
#include "Shared/Templates/ParallaxEffect.h"

#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void ParallaxEffect::DescribeFields(platform::Fields<ParallaxEffect>& fields) {
    fields.Add("layers", &ParallaxEffect::layers).Add("mainSlider", &ParallaxEffect::mainSlider);
}

int32_t ParallaxEffect::MainTexture() {
    // Looked up once, on the first call, and kept for later ones.
    static const int32_t id = platform::Material::PropertyId("_MainTex");
    return id;
}

void ParallaxEffect::OnUpdate() {
    if (!_isEnabled) return;
    const float deltaTime = platform::Runtime::Current().deltaTime();
    for (const ParallaxLayer& layer : layers) {
        platform::Renderer* renderer = layer.backgroundRenderer.Get();
        if (!renderer) continue;
        platform::Material* material = renderer->material();
        if (!material) continue;
        platform::Vector4 offset = material->GetVector(MainTexture());
        // Scaled by frame time: a slider of 1, a speed of 0.5 and a frame time of 0.02 add 0.01 to
        // x.
        offset.x += mainSlider * layer.speed * deltaTime;
        material->SetVector(MainTexture(), offset);
    }
}

PLATFORM_REGISTER_TYPE(ParallaxEffect)

}  // namespace quorvex
