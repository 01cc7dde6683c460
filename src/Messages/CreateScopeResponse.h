#pragma once

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct CreateScopeResponse {
    platform::ObjectRef<platform::ScopeComponent> childScope;
};

}  // namespace quorvex
