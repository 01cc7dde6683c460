#pragma once

#include <vector>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The templates of the named child scopes; each one's object name is the scope's name.
struct ChildScopeConfiguration {
    std::vector<platform::ObjectRef<platform::ScopeComponent>> scopes;
};

}  // namespace quorvex
