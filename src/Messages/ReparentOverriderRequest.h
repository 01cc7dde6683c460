/*
 * Passes the object to move and its old parent, both as ObjectRef handles to transforms rather
 * than copies.
 */
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by ParentOverriderSystem.
struct ReparentOverriderRequest {
    platform::ObjectRef<platform::Transform> oldParent;
    platform::ObjectRef<platform::Transform> objectTransform;
};

}  // namespace quorvex
