#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneRegistry.h"

namespace platform {

// A view of the world. Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the
// top right, with z the distance in front of the camera; screen coordinates are the viewport in
// pixels of the target (the screen, or the target texture).
class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int32_t cullingMask = -1;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    ObjectRef<RenderTexture> targetTexture;

    // The target's width over height unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const { return Rect(0.0f, 0.0f, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The view volume as it stands, taken once for a pass over many boxes.
    struct View {
        Vector3 position;
        Quaternion inverseRotation;
        bool orthographic = true;
        float orthographicSize = 0.0f;
        float tanHalfFieldOfView = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        float aspect = 1.0f;
        int32_t cullingMask = -1;
        // The camera does not turn (the common case of a 2D game): a box's corners need no rotation.
        bool unrotated = false;

        // Whether any part of the box lies in the view volume.
        bool Sees(const Bounds& box) const;
    };
    View view() const;

    // Whether any part of the box lies in the view volume.
    bool Sees(const Bounds& box) const { return view().Sees(box); }

    // The first enabled camera tagged "MainCamera", in creation order, or null.
    static Camera* Main();
    // The enabled cameras of active objects, by depth, then creation order.
    static std::vector<Camera*> allCameras();
    // The same into a list the caller keeps, for once a frame without allocating.
    static void GetAllCameras(std::vector<Camera*>& cameras);

    static void DescribeFields(Fields<Camera>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector3 local) const;

    float _aspect = 0.0f;
    SceneRegistry<Camera>::Membership _listed;
};

}  // namespace platform
