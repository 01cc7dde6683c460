#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// For the root scope: the app's six states, new per use, each from the root's services. The
// loading state creates the game scope under the root scope it is given.
void RegisterAppStates(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> rootScope);

}  // namespace quorvex
