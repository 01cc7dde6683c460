#pragma once

#include <any>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by MetaGameViewSystem in the hub and QuorvexScreenLocatorsSystem in a level.

struct GetScreenLocatorRequest {
    std::any tooltipContext;
};

struct GetScreenLocatorResponse {
    platform::ObjectRef<platform::Transform> locator;
    bool inScreenSpace = false;
};

}  // namespace quorvex
