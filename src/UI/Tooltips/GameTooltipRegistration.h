#pragma once

#include "UI/Tooltips/GameTooltipConfiguration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the tooltip system as the ShowTooltipRequest handler only, built on first use (which
// fails without a configuration) and disposed with the scope. The interface root must resolve; the
// sound, localisation, button and resource-presentation references are taken when present.
void RegisterGameTooltipSystem(platform::ContainerBuilder& builder,
                               platform::ObjectRef<GameTooltipConfiguration> configuration);

}  // namespace quorvex
