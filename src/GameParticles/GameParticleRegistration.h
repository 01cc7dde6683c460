#pragma once

#include <memory>

#include "GameParticles/GameParticleConfiguration.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// Registers the fly-to-interface particle system as the scope's one IParticleSystem, built on
// first use over the configuration (kept alive with it) and disposed with the scope.
void RegisterGameParticleSystem(platform::ContainerBuilder& builder, std::shared_ptr<const GameParticleConfiguration> configuration);

}  // namespace quorvex
