#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the parent overrider as IParentOverriderSystem and the handler of its four requests,
// built on first use (which fails without the overrider-parent template). The interface root's
// handler must resolve.
void RegisterParentOverriderSystem(platform::ContainerBuilder& builder,
                                   platform::ObjectRef<platform::GameObject> uiParentOverriderPrefab);

}  // namespace quorvex
