#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

struct GetScreenLocatorResponse {
    platform::ObjectRef<platform::Transform> locator;
    bool inScreenSpace = false;
};

}  // namespace quorvex
