#pragma once

#include "Data/GearConfigs/EvolveConfiguration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The game scope's evolve system and its out-of-resource popup state.
void RegisterEvolve(platform::ContainerBuilder& builder, platform::ObjectRef<EvolveConfiguration> configuration);

}  // namespace quorvex
