#pragma once

#include <memory>

#include "Game/GearConfigs/GearAbilityConfiguration.h"
#include "Game/GearConfigs/GearLevelsConfiguration.h"
#include "Game/GearMerge/HubPopupLauncher.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The merge popup and the gear info popup, new for every push. `popups` opens the hub's settings,
// extra-energy and quit popups over them.
void RegisterGearPopups(platform::ContainerBuilder& builder, std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration,
                        std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration, HubPopupLauncher popups);

}  // namespace quorvex
