/*
 * Carries the commands that set, reparent, remove and toggle a parent override. The responses are
 * empty, so a sender gets no data back about the outcome.
 */
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by ParentOverriderSystem.

struct ParentOverriderRequest {
    bool isUI = false;
    platform::ObjectRef<platform::Transform> objectTransform;
};

struct ParentOverriderResponse {};

struct ReparentOverriderRequest {
    platform::ObjectRef<platform::Transform> oldParent;
    platform::ObjectRef<platform::Transform> objectTransform;
};

struct ReparentOverriderResponse {};

// Holds no transform, so the sender cannot choose which override is removed.
struct RemoveOverriderRequest {};

struct RemoveOverriderResponse {};

struct ToggleOverriderRequest {
    bool shouldEnable = false;
};

struct ToggleOverriderResponse {};

}  // namespace quorvex
