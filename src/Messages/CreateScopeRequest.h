#pragma once

#include <functional>
#include <string>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Answered by ChildScopeService. The callbacks, either of which may be empty, see the new scope
// before and after its container is built.
struct CreateScopeRequest {
    platform::ObjectRef<platform::ScopeComponent> parentScope;
    std::string childName;
    std::function<void(platform::ScopeComponent*)> setDynamicConfigMethodPreBuild;
    std::function<void(platform::ScopeComponent*)> setDynamicConfigMethodPostBuild;
};

}  // namespace quorvex
