#pragma once

#include <filesystem>

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The live-ops state store and engine of the game scope, one each. An unreadable stored state is
// kept aside in persistentDataFolder.
void RegisterSellX(platform::ContainerBuilder& builder, const std::filesystem::path& persistentDataFolder);

}  // namespace quorvex
