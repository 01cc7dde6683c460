#pragma once

#include <filesystem>

#include "platform/di/ContainerBuilder.h"

// Stand-ins for the services of subsystems that are not built yet: each does the least that
// start-up needs of it, for real, and logs what it did. A subsystem that lands registers its own
// service in their place; RegisterRootStandIns and RegisterGameStandIns are the only places that
// name them.
namespace quorvex {

struct StandInSettings {
    std::filesystem::path persistentDataFolder;
};

// The root scope's stand-ins: the device's sign-in services and the cloud saves, kept in the cloud
// folder.
void RegisterRootStandIns(platform::ContainerBuilder& builder, const std::filesystem::path& cloudFolder);
// The game scope's stand-ins: the profile queries and the hub's popups not built yet.
void RegisterGameStandIns(platform::ContainerBuilder& builder, const StandInSettings& settings);

}  // namespace quorvex
