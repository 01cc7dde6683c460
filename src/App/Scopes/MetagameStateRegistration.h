#pragma once

#include <cstdint>
#include <functional>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct GameStateMetagameContext;

// Observers of the hub for a runner or a test; either may be empty.
struct MetagameStateObservers {
    std::function<void(const GameStateMetagameContext&)> onEntered;
    std::function<void(int64_t)> onLoopPass;
};

// The hub state, new per use, under its class name, built with the game scope's services.
void RegisterMetagameState(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> gameScope,
                           MetagameStateObservers observers);

}  // namespace quorvex
