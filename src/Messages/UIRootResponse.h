/*
 * Returns the transform of the requested UI root as an object reference.
 */
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

struct UIRootResponse {
    platform::ObjectRef<platform::Transform> rootTransform;
};

}  // namespace quorvex
