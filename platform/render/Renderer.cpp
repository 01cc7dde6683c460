/*
 * Manages a renderer's material and its visibility. Enabling joins the current visibility pass;
 * disabling or destruction leaves it. CheckVisibility reduces the camera views to one flag, and
 * SetVisible tells the handlers when that flag changes.
 */
#include "platform/render/Renderer.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/render/IVisibilityHandler.h"
#include "platform/render/VisibilityPass.h"
#include "platform/scene/GameObject.h"

namespace platform {

// The copy refers to the same shared material but starts unseen, in no pass and without an
// instance of its own.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), sortingLayerName(other.sortingLayerName),
      _sharedMaterial(other._sharedMaterial) {}

Renderer::~Renderer() { LeavePass(); }

void Renderer::SetSharedMaterial(Material* material) {
    _sharedMaterial = material;
    _instance.reset();
}

Material* Renderer::material() {
    Material* shared = _sharedMaterial.Get();
    // The instance is reused while the shared reference points to it or is empty; a reference
    // changed to another material leads to a fresh copy.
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
    LeavePass();
    VisibilityPass::Current().Add(this);
}

void Renderer::OnDisable() {
    LeavePass();
    SetVisible(false);
}

void Renderer::LeavePass() {
    // Emptying _pass first makes a repeated call do nothing; an expired pass is skipped.
    if (auto pass = std::exchange(_pass, {}).lock()) pass->Remove(this);
}

void Renderer::CheckVisibility(const std::vector<Camera::View>& views) {
    bool seen = false;
    if (!views.empty()) {
        const Bounds box = bounds();
        const int layerBit = 1 << gameObject()->layer();
        for (const Camera::View& view : views) {
            if ((view.cullingMask & layerBit) != 0 && view.Sees(box)) {
                seen = true;
                break;
            }
        }
    }
    if (seen != _visible) SetVisible(seen);
}

void Renderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    for (auto* handler : gameObject()->GetComponents<IVisibilityHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        // Disabled components are not told, now or on re-enabling; a handler that is no Component
        // is told regardless.
        if (component && !component->isActiveAndEnabled()) continue;
        try {
            visible ? handler->OnVisible() : handler->OnInvisible();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
}

}  // namespace platform
