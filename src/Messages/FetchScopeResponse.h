#pragma once

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The scope may have been destroyed with its parent meanwhile; the handle then reads null.
struct FetchScopeResponse {
    platform::ObjectRef<platform::ScopeComponent> scope;
};

}  // namespace quorvex
