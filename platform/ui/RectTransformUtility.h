#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class GameObject;
class RectTransform;

// Conversions between screen pixels and interface rectangles. The camera is the canvas's event
// camera: null for a screen-space overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in the rectangle's own space; false when
    // the view runs along that plane.
    static bool ScreenToLocal(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector2& local);
    static bool ScreenToWorld(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The screen position of the centre of an interface element; false when it is not on a canvas.
    static bool ScreenCenter(GameObject* element, Vector2& screen);
};

}  // namespace platform
