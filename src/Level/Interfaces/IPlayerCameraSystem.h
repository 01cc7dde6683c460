/*
 * Interface that lets level code supply the player's transform, set a camera target as a point and
 * fetch the camera, without depending on the implementing class.
 */
#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

class IPlayerCameraSystem {
public:
    virtual ~IPlayerCameraSystem() = default;
    virtual void InjectPlayerTransform(platform::ObjectRef<platform::Transform> playerTransform) = 0;
    virtual void SetCameraTarget(platform::Vector3 targetPosition) = 0;
    virtual platform::ObjectRef<platform::Camera> GetCamera() = 0;
};

}  // namespace quorvex
