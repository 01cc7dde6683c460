#pragma once

#include <functional>
#include <string>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Answered by ChildScopeService.

// The pre-build callback may set values the new scope's registrations read; the post-build one sees
// the built container. Both are optional.
struct CreateScopeRequest {
    platform::ObjectRef<platform::ScopeComponent> parentScope;
    std::string childName;
    std::function<void(platform::ScopeComponent&)> setDynamicConfigMethodPreBuild;
    std::function<void(platform::ScopeComponent&)> setDynamicConfigMethodPostBuild;
};

struct CreateScopeResponse {
    platform::ObjectRef<platform::ScopeComponent> childScope;
};

struct FetchScopeRequest {
    std::string scopeName;
};

// The scope may have been destroyed with its parent meanwhile; the handle then reads null.
struct FetchScopeResponse {
    platform::ObjectRef<platform::ScopeComponent> scope;
};

struct DisposeScopeRequest {
    std::string childName;
    bool errorIfNotFound = false;
};

struct DisposeScopeResponse {
    bool success = false;
};

}  // namespace quorvex
