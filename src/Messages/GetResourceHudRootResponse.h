#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

struct GetResourceHudRootResponse {
    platform::ObjectRef<platform::RectTransform> resourceHudRoot;
};

}  // namespace quorvex
