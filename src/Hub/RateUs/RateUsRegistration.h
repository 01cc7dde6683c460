#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// For the game scope: the star popup and its two follow-ups, new per push, pushed by class; the
// star popup also by its name.
void RegisterRateUsStates(platform::ContainerBuilder& builder);

}  // namespace quorvex
