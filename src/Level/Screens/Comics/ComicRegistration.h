#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// For the game scope: the comic states and the intro cutscene, new per push. The cutscene takes
// the game scope's screen system; the comics get the level's through their contexts.
void RegisterComicStates(platform::ContainerBuilder& builder);

}  // namespace quorvex
