#pragma once

#include "platform/di/ContainerBuilder.h"

#include "Data/ResourcesLocalizationConfiguration.h"

namespace quorvex {

// The store system, one instance of the game scope.
void RegisterStoreSystem(platform::ContainerBuilder& builder, ResourcesLocalizationConfiguration resourcesLocalization);

}  // namespace quorvex
