#pragma once

#include <functional>
#include <memory>

#include "Data/GearConfigs/GearAbilityConfiguration.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Game/GearMerge/HubPopupLauncher.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

// What opens the hub's settings, extra-energy and quit popups over a gear popup, made with the
// scope that makes the gear popup.
using HubPopupLauncherFactory = std::function<HubPopupLauncher(platform::IObjectResolver&)>;

// The merge popup and the gear info popup, new for every push.
void RegisterGearPopups(platform::ContainerBuilder& builder, std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration,
                        std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration, HubPopupLauncherFactory popups);

}  // namespace quorvex
