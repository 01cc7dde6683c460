#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

struct GetBottomHudRootResponse {
    platform::ObjectRef<platform::RectTransform> bottomHudRoot;
};

}  // namespace quorvex
