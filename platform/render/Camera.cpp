/*
 * Converts points between world, viewport and screen space, tests boxes against the view volume,
 * and lists the live cameras. World points pass through the camera's local frame, where z is the
 * distance in front, and the half height of the view at that distance scales x and y. Pixel sizes
 * come from the target texture or else the runtime's screen, and the aspect follows from them.
 * Cameras join a shared registry while enabled, and the static lookups walk that registry.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Half the height of the view at a distance, in world units. The constant turns degrees into
// radians: a 60 degree field of view at distance 10 gives 10 * tan(30°), about 5.77. An
// orthographic view has the same height at every distance.
float HalfHeightAt(const Camera& camera, float distance) {
    if (camera.orthographic) return camera.orthographicSize;
    return distance * FloatMath::Tan(camera.fieldOfView * 0.5f * 0.0174532924f);
}

}  // namespace

float Camera::aspect() const {
    // Zero or less means no override is set, which is how ResetAspect returns to the target's own
    // ratio. A target without height yields 1, so no division by zero occurs.
    if (_aspect > 0.0f) return _aspect;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const {
    if (const RenderTexture* target = targetTexture.Get()) return target->width;
    // Without a target texture or a running runtime the size is 0, and callers that divide by it
    // must check.
    auto* runtime = Runtime::TryCurrent();
    return runtime ? runtime->device().screenWidth : 0;
}

int Camera::pixelHeight() const {
    if (const RenderTexture* target = targetTexture.Get()) return target->height;
    auto* runtime = Runtime::TryCurrent();
    return runtime ? runtime->device().screenHeight : 0;
}

Vector3 Camera::ToLocal(Vector3 world) const {
    const Transform* t = transform();
    // The position comes off before the turn is undone; ToWorld applies the same two steps in
    // reverse. The transform's scale plays no part.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ToWorld(Vector3 local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ToLocal(world);
    const float halfHeight = HalfHeightAt(*this, local.z);
    // A perspective view has no height at the camera itself, so the centre is returned instead of
    // dividing by zero. Otherwise, with size 5 and aspect 2, a local x of 5 becomes 5 / 20 + 0.5 =
    // 0.75.
    if (halfHeight == 0.0f) return Vector3(0.5f, 0.5f, local.z);
    return Vector3(local.x / (2.0f * halfHeight * aspect()) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // z must carry the distance from the camera: in perspective, every viewport point with z = 0
    // lands on the camera's position.
    const float halfHeight = HalfHeightAt(*this, viewport.z);
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfHeight * aspect(), (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
    return ToWorld(local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return Vector3(viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return Vector3(w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera::View Camera::view() const {
    const Transform* t = transform();
    View view;
    view.position = t->position();
    view.inverseRotation = Quaternion::Inverse(t->rotation());
    // With no x, y or z part the quaternion turns nothing, whatever the sign of w.
    view.unrotated = view.inverseRotation.x == 0.0f && view.inverseRotation.y == 0.0f && view.inverseRotation.z == 0.0f;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.tanHalfFieldOfView = FloatMath::Tan(fieldOfView * 0.5f * 0.0174532924f);
    view.nearClipPlane = nearClipPlane;
    view.farClipPlane = farClipPlane;
    view.aspect = aspect();
    view.cullingMask = cullingMask;
    return view;
}

bool Camera::View::Sees(const Bounds& box) const {
    const Vector3 lo = box.min(), hi = box.max();
    float minX = INFINITY, minY = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxY = -INFINITY, maxZ = -INFINITY;
    // Unturned, the rotation gives each corner back as it is, and each axis's extent is that of
    // the box's two faces: the same extent as the loop over the corners finds, in two subtractions.
    const Vector3 a = lo - position, b = hi - position;
    // Corners that are not finite take the loop below. There the running extent is the first
    // argument of min and max, so a NaN coordinate is passed over; here it could become the
    // extent.
    if (unrotated && std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z) && std::isfinite(b.x) && std::isfinite(b.y) &&
        std::isfinite(b.z)) {
        minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        minZ = std::min(a.z, b.z), maxZ = std::max(a.z, b.z);
    } else {
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick the low or high face per axis: i = 5 takes hi.x, lo.y and
            // hi.z.
            const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            const Vector3 local = inverseRotation * (corner - position);
            minX = std::min(minX, local.x);
            maxX = std::max(maxX, local.x);
            minY = std::min(minY, local.y);
            maxY = std::max(maxY, local.y);
            minZ = std::min(minZ, local.z);
            maxZ = std::max(maxZ, local.z);
        }
    }
    if (maxZ < nearClipPlane || minZ > farClipPlane) return false;
    // The sides are tested at the box's farthest depth within the clip planes, where a perspective
    // view is widest. A box from z = 5 to 20 is measured at 20, so one that enters the view only
    // at its far end still counts.
    const float distance = std::min(std::max(maxZ, nearClipPlane), farClipPlane);
    const float halfHeight = orthographic ? orthographicSize : distance * tanHalfFieldOfView;
    const float halfWidth = halfHeight * aspect;
    return maxX >= -halfWidth && minX <= halfWidth && maxY >= -halfHeight && minY <= halfHeight;
}

void Camera::OnEnable() { SceneRegistry<Camera>::Join(this, _listed); }

void Camera::OnDisable() { _listed.Leave(); }

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : SceneRegistry<Camera>::Members()) {
        if (!camera->isActiveAndEnabled()) continue;
        // By depth, keeping creation order among equals; a scene has a handful of cameras, and
        // this way no frame allocates a sort buffer.
        auto at = cameras.end();
        while (at != cameras.begin() && (*(at - 1))->depth > camera->depth) --at;
        // The strict comparison above stops behind an equal depth: depths 1, 0, 1 end as 0, 1, 1
        // with the earlier 1 still first.
        cameras.insert(at, camera);
    }
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    GetAllCameras(cameras);
    return cameras;
}

// Depth is not considered, so this camera need not be the first in allCameras.
Camera* Camera::Main() {
    for (Camera* camera : SceneRegistry<Camera>::Members()) {
        if (camera->isActiveAndEnabled() && camera->gameObject()->tag == "MainCamera") return camera;
    }
    return nullptr;
}

// These strings are the names content uses, so renaming one breaks documents that write it. The
// aspect override is not among them and is set from code.
void Camera::DescribeFields(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("nearClipPlane", &Camera::nearClipPlane)
        .Add("farClipPlane", &Camera::farClipPlane)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("targetTexture", &Camera::targetTexture);
}

static_assert(DescribedRecord<Camera>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Camera)

}  // namespace platform
