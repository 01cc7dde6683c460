#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Answered by GameSceneSystem.

struct GetQuorvexCameraRequest {};

struct GetQuorvexCameraResponse {
    platform::ObjectRef<platform::Camera> quorvexCamera;
};

}  // namespace quorvex
