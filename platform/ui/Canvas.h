#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RenderMode.h"

namespace platform {

// The root of an interface, or a nested canvas with its own sorting. A root canvas in screen space
// places its own rectangle: the screen divided by the scale factor, centred on the screen in
// overlay mode (a world unit is a pixel), or filling the camera's view at planeDistance in
// camera mode. A nested canvas sorts with its parent unless it overrides sorting.
class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    bool isRootCanvas() const;
    // The topmost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The order it draws and is hit in: its own for a root or an overriding canvas, else its parent's.
    int32_t renderOrder() const;
    RenderMode effectiveRenderMode() const;
    // From a canvas scaler on the root, else 1.
    float scaleFactor() const;
    Vector2 renderingDisplaySize() const;
    // Null for overlay canvases, and for camera canvases without a camera, which act as overlays.
    Camera* eventCamera() const;

    // Places a root canvas for the current screen; nested and world canvases are left alone.
    void UpdateRootPlacement();
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;

public:
    static void DescribeFields(Fields<Canvas>& fields);
};

}  // namespace platform
