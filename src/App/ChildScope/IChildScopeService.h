#pragma once

#include <functional>
#include <string>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Creates the named child scopes from their templates, at most one live scope per name.
class IChildScopeService {
public:
    using ScopeCallback = std::function<void(platform::ScopeComponent&)>;

    virtual ~IChildScopeService() = default;
    virtual platform::ObjectRef<platform::ScopeComponent> CreateChildScope(
        const platform::ObjectRef<platform::ScopeComponent>& parentScope, const std::string& childName,
        const ScopeCallback& preBuild, const ScopeCallback& postBuild) = 0;
    // True when a scope of the name was active (its object is destroyed at the end of the frame).
    virtual bool DisposeScope(const std::string& childName, bool throwIfNotFound) = 0;
};

}  // namespace quorvex
