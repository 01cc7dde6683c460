#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The extra-energy popup, over the game scope's services; the hub and the gear popups push it by name.
void RegisterExtraEnergyState(platform::ContainerBuilder& builder);

}  // namespace quorvex
