/*
 * Turns screen and world points into offsets from the centre of a root canvas rectangle, and
 * writes preset anchors and pivots to a rectangle. Both conversions go through the camera's
 * viewport, where 0.5 is the middle, and then scale by the rectangle's size. The presets are plain
 * table lookups that write their values directly and leave position and size untouched.
 */
#include "Utils/Scene/UiRectExtension.h"

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

platform::Vector2 UiRectExtension::TransformScreenPosToUIPos(const platform::RectTransform& rootCanvasRect,
                                                             platform::Vector2 screenPosition,
                                                             const platform::Camera& camera) {
    const platform::Vector3 viewport = camera.ScreenToViewportPoint(screenPosition);
    const platform::Rect rect = rootCanvasRect.rect();
    // Subtracting 0.5 moves the origin from the corner to the centre: viewport (0.75, 0.5) on a
    // rectangle 1000 wide gives (250, 0).
    return {(viewport.x - 0.5f) * rect.width, (viewport.y - 0.5f) * rect.height};
}

platform::Vector2 UiRectExtension::TransformWorldPosToUIPos(const platform::RectTransform& rootCanvasRect,
                                                            platform::Vector3 worldPosition,
                                                            const platform::Camera& camera, bool targetInCanvas,
                                                            float uiScaleRatio) {
    // The parameter is a copy, so the shift by the camera's position does not reach the caller.
    if (!targetInCanvas) worldPosition = worldPosition + camera.transform()->position();
    const platform::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    // The ratio passed in has no effect for a target inside a canvas. Outside one, a ratio of 0.5
    // turns an offset of 250 into 125.
    const float ratio = targetInCanvas ? 1.0f : uiScaleRatio;
    const platform::Rect rect = rootCanvasRect.rect();
    return {(viewport.x - 0.5f) * ratio * rect.width, (viewport.y - 0.5f) * ratio * rect.height};
}

// Equal minimum and maximum on an axis pin the rectangle to a point of its parent there; 0 and 1
// make it stretch with the parent. VertStretchLeft, for example, is pinned at x 0 and stretches
// over y 0 to 1.
void UiRectExtension::SetAnchor(platform::RectTransform& rect, AnchorPresets preset) {
    const auto set = [&](platform::Vector2 min, platform::Vector2 max) {
        rect.anchorMin = min;
        rect.anchorMax = max;
    };
    switch (preset) {
        case AnchorPresets::TopLeft: set({0, 1}, {0, 1}); break;
        case AnchorPresets::TopCenter: set({0.5f, 1}, {0.5f, 1}); break;
        case AnchorPresets::TopRight: set({1, 1}, {1, 1}); break;
        case AnchorPresets::MiddleLeft: set({0, 0.5f}, {0, 0.5f}); break;
        case AnchorPresets::MiddleCenter: set({0.5f, 0.5f}, {0.5f, 0.5f}); break;
        case AnchorPresets::MiddleRight: set({1, 0.5f}, {1, 0.5f}); break;
        case AnchorPresets::BottomLeft: set({0, 0}, {0, 0}); break;
        case AnchorPresets::BottomCenter: set({0.5f, 0}, {0.5f, 0}); break;
        case AnchorPresets::BottomRight: set({1, 0}, {1, 0}); break;
        case AnchorPresets::VertStretchLeft: set({0, 0}, {0, 1}); break;
        case AnchorPresets::VertStretchRight: set({1, 0}, {1, 1}); break;
        case AnchorPresets::VertStretchCenter: set({0.5f, 0}, {0.5f, 1}); break;
        case AnchorPresets::HorStretchTop: set({0, 1}, {1, 1}); break;
        case AnchorPresets::HorStretchMiddle: set({0, 0.5f}, {1, 0.5f}); break;
        case AnchorPresets::HorStretchBottom: set({0, 0}, {1, 0}); break;
        case AnchorPresets::StretchAll: set({0, 0}, {1, 1}); break;
        case AnchorPresets::BottomStretch: break;
    }
}

// The pivot is a fraction of the rectangle's own size, with (0, 0) at the bottom left and (1, 1)
// at the top right. An unlisted value leaves it unchanged.
void UiRectExtension::SetPivot(platform::RectTransform& rect, PivotPresets preset) {
    switch (preset) {
        case PivotPresets::TopLeft: rect.pivot = {0, 1}; break;
        case PivotPresets::TopCenter: rect.pivot = {0.5f, 1}; break;
        case PivotPresets::TopRight: rect.pivot = {1, 1}; break;
        case PivotPresets::MiddleLeft: rect.pivot = {0, 0.5f}; break;
        case PivotPresets::MiddleCenter: rect.pivot = {0.5f, 0.5f}; break;
        case PivotPresets::MiddleRight: rect.pivot = {1, 0.5f}; break;
        case PivotPresets::BottomLeft: rect.pivot = {0, 0}; break;
        case PivotPresets::BottomCenter: rect.pivot = {0.5f, 0}; break;
        case PivotPresets::BottomRight: rect.pivot = {1, 0}; break;
    }
}

}  // namespace quorvex
