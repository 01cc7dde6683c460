#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The crate opening popup state, new per use.
void RegisterCrateState(platform::ContainerBuilder& builder);

}  // namespace quorvex
