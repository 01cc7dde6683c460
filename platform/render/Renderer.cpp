#include "platform/render/Renderer.h"

#include "platform/log/Log.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/render/Camera.h"
#include "platform/render/IVisibilityHandler.h"
#include "platform/scene/GameObject.h"

namespace platform {

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), sortingLayerName(other.sortingLayerName),
      _sharedMaterial(other._sharedMaterial) {}

void Renderer::SetSharedMaterial(Material* material) {
    _sharedMaterial = material;
    _instance.reset();
}

Material* Renderer::material() {
    Material* shared = _sharedMaterial.Get();
    if (_instance && (_instance.get() == shared || !shared)) return _instance.get();
    if (!shared) return nullptr;
    _instance = std::make_shared<Material>(*shared);
    _instance->name = shared->name + " (Instance)";
    _sharedMaterial = _instance.get();
    return _instance.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _instance = std::move(material);
    _sharedMaterial = _instance.get();
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void Renderer::OnEnable() {
    _step = AnimationStep::Current().Add(AnimationStage::Visibility, [this] { CheckVisibility(); });
}

void Renderer::OnDisable() {
    _step.Dispose();
    SetVisible(false);
}

void Renderer::CheckVisibility() {
    const Bounds box = bounds();
    const int layerBit = 1 << gameObject()->layer();
    bool seen = false;
    for (Camera* camera : Camera::allCameras()) {
        if ((camera->cullingMask & layerBit) != 0 && camera->Sees(box)) {
            seen = true;
            break;
        }
    }
    SetVisible(seen);
}

void Renderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    for (auto* handler : gameObject()->GetComponents<IVisibilityHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && !component->isActiveAndEnabled()) continue;
        try {
            visible ? handler->OnVisible() : handler->OnInvisible();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
}

}  // namespace platform
