#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The live-ops presentation of the game scope: the template resolver, the badges, the popups with
// their button handling and offer grants, and the popup, calendar and quests states.
void RegisterSellXPresentation(platform::ContainerBuilder& builder);

}  // namespace quorvex
