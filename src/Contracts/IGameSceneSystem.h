#pragma once

#include "platform/tasks/CancellationToken.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace quorvex {

// The scene roots that outlive single levels: the gameplay camera and the node the endless level
// background is built on. One per game scope.
class IGameSceneSystem {
public:
    virtual ~IGameSceneSystem() = default;
    virtual platform::Transform* GetQuorvexBackgroundNode() = 0;
    // Null when the camera controller is missing or destroyed.
    virtual platform::Camera* GetQuorvexCamera() = 0;
    // Shows the gameplay camera with the selected chapter's post-processing (when switched on).
    virtual void EnableQuorvexCamera() = 0;
    virtual void DisableQuorvexCamera() = 0;
    // Starts the level background on the background node, following the gameplay camera.
    virtual void InstantiateBackgroundController(platform::CancellationToken token) = 0;
    virtual void StopMapUpdate() = 0;
};

}  // namespace quorvex
