#pragma once

#include "Game/Screens/GameScreenConfiguration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the game scope's screen system as IScreenSystem (and as itself), built on first use
// and disposed with the scope. Its messaging references resolve from the scope and its parents;
// an absent one is skipped by the screens. The interface root comes from the root scope
// (RegisterUIRootService).
void RegisterGameScreenSystem(platform::ContainerBuilder& builder,
                              platform::ObjectRef<GameScreenConfiguration> configuration);

}  // namespace quorvex
