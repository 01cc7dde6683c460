#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The game scope's gear proxy and gear-assets system.
void RegisterGearSystems(platform::ContainerBuilder& builder);

}  // namespace quorvex
