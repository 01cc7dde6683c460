#pragma once

#include "Data/DisplayResolution.h"
#include "platform/render/PostProcessing.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
class Camera;
}

namespace quorvex {

// The level camera rig, a component of the camera template that the game scene system clones.
class IQuorvexCameraController {
public:
    virtual ~IQuorvexCameraController() = default;
    // Applies the rig's camera settings.
    virtual void Initialize() = 0;
    // Sets the orthographic size from the aspect.
    virtual void SetResolution(const DisplayResolution& resolution) = 0;
    virtual platform::Camera* MainCamera() = 0;
    virtual platform::ObjectRef<platform::PostProcessResources> GetPostProcessResources() = 0;
};

}  // namespace quorvex
