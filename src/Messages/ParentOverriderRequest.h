/*
 * Passes a transform to the overrider, along with a flag for UI objects.
 */
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by ParentOverriderSystem.
struct ParentOverriderRequest {
    bool isUI = false;
    // An object reference; the request does not hold the Transform by value.
    platform::ObjectRef<platform::Transform> objectTransform;
};

}  // namespace quorvex
