/*
 * Turns screen points into points on an interface rectangle and back. ScreenToWorld intersects a
 * line through the screen point with the rectangle's plane; ScreenToLocal moves that hit into the
 * rectangle's space, and the containment test builds on it. Output parameters are written only on
 * success. ScreenCenter goes the other way and is handed to EventSystem during static
 * initialisation.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace platform {

bool RectTransformUtility::ScreenToWorld(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector3& world) {
    if (!rect) return false;
    Vector3 origin(screen.x, screen.y, 0.0f);
    Vector3 direction = Vector3::forward();
    if (camera) {
        if (camera->orthographic) {
            origin = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
            direction = camera->transform()->forward();
        } else {
            // Perspective lines all start at the camera's position; the point at depth 1 serves
            // only to fix the direction.
            origin = camera->transform()->position();
            direction = (camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 1.0f)) - origin).normalized();
        }
    }
    const Vector3 normal = rect->rotation() * Vector3::forward();
    const float facing = Vector3::Dot(direction, normal);
    // A line almost parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // Distance along the line: with the plane 5 units ahead and facing equal to 1, t is 5.
    const float t = Vector3::Dot(rect->position() - origin, normal) / facing;
    world = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenToLocal(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenToWorld(rect, screen, camera, world)) return false;
    const Vector3 point = rect->InverseTransformPoint(world);
    local = Vector2(point.x, point.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera) {
    Vector2 local;
    return ScreenToLocal(rect, screen, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return Vector2(world.x, world.y);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

bool RectTransformUtility::ScreenCenter(GameObject* element, Vector2& screen) {
    RectTransform* rect = element ? element->rectTransform() : nullptr;
    Canvas* canvas = element ? element->FindInParent<Canvas>(true) : nullptr;
    if (!rect || !canvas) return false;
    Canvas* root = canvas->rootCanvas();
    // Must come before TransformPoint, so that the centre is computed from the root's updated
    // placement.
    root->UpdateRootPlacement();
    const Vector3 world = rect->TransformPoint(Vector3(rect->rect().center()));
    screen = WorldToScreenPoint(root->eventCamera(), world);
    return true;
}

namespace {
// The comma operator gives the constant a value whatever SetElementLocator returns.
const bool locatorSet = (EventSystem::SetElementLocator(&RectTransformUtility::ScreenCenter), true);
}

}  // namespace platform
