#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// What draws. It is visible while at least one enabled camera with its layer in the culling mask
// sees its bounds, checked once per frame at the end of the Animation step; components on its
// object that implement IVisibilityHandler hear when that changes.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    int32_t sortingOrder = 0;
    std::string sortingLayerName = "Default";

    Material* sharedMaterial() const { return _sharedMaterial.Get(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of the shared material, made on first use (null without one).
    Material* material();
    // Takes the material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);

    bool isVisible() const { return _visible; }
    // In world space; a point at the object's position unless a subclass knows better.
    virtual Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    ObjectRef<Material> _sharedMaterial;

private:
    void CheckVisibility();
    void SetVisible(bool visible);

    std::shared_ptr<Material> _instance;
    bool _visible = false;
    Subscription _step;
};

}  // namespace platform
