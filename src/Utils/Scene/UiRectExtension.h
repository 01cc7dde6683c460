#pragma once

#include "Data/AnchorPresets.h"
#include "Data/PivotPresets.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace quorvex {

// Coordinates between screen, world and a root canvas, and preset anchors and pivots.
class UiRectExtension {
public:
    // The viewport point of the screen position, centred and scaled to the root rectangle.
    static platform::Vector2 TransformScreenPosToUIPos(const platform::RectTransform& rootCanvasRect,
                                                       platform::Vector2 screenPosition, const platform::Camera& camera);
    // Outside a canvas the camera's own position is added first, and the result is scaled by the
    // interface scale ratio.
    static platform::Vector2 TransformWorldPosToUIPos(const platform::RectTransform& rootCanvasRect,
                                                      platform::Vector3 worldPosition, const platform::Camera& camera,
                                                      bool targetInCanvas, float uiScaleRatio);
    // BottomStretch and unknown presets leave the anchors as they are.
    static void SetAnchor(platform::RectTransform& rect, AnchorPresets preset);
    static void SetPivot(platform::RectTransform& rect, PivotPresets preset);
};

}  // namespace quorvex
