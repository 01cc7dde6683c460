#pragma once

#include "Level/Screens/QuorvexScreenConfiguration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// For the level scope: the level's screen system as IScreenSystem (and as itself) and the
// tooltip locators as the handler of GetScreenLocatorRequest, one each for the level's life,
// both from the level's screen configuration. The messaging references resolve from the scope
// and its parents (an absent one is skipped by the screens); the interface root comes from the
// root scope.
void RegisterQuorvexScreenSystem(platform::ContainerBuilder& builder,
                                 platform::ObjectRef<QuorvexScreenConfiguration> configuration);

// For the game scope: the swipe detector, one for the scope's life, and the tap overlays of the
// level, new per push.
void RegisterLevelScreenGameServices(platform::ContainerBuilder& builder);

}  // namespace quorvex
