#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class VisibilityPass;

// What draws. It is visible while at least one enabled camera with its layer in the culling mask
// sees its bounds, checked once per frame at the end of the Animation step (VisibilityPass);
// components on its object that implement IVisibilityHandler hear when that changes.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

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
    friend class VisibilityPass;

    void CheckVisibility(const std::vector<Camera::View>& views);
    void SetVisible(bool visible);
    void LeavePass();

    std::shared_ptr<Material> _instance;
    bool _visible = false;
    std::weak_ptr<VisibilityPass> _pass;
    size_t _passSlot = 0;
};

}  // namespace platform
