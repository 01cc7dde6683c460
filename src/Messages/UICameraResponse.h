/*
 * Returns the UI camera as an object reference into the scene.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct UICameraResponse {
    platform::ObjectRef<platform::Camera> camera;
};

}  // namespace quorvex
