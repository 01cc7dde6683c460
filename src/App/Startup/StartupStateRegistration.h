#pragma once

#include <filesystem>
#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/web/IInternetProbe.h"

namespace quorvex {

// For the game scope: the start-up's states, new per push: the choice between the hub and a
// stored level, the no-internet page and the choice of save file. The first reads the cloud-save
// download file and asks the probe whether the device is online.
void RegisterStartupStates(platform::ContainerBuilder& builder, std::shared_ptr<platform::IInternetProbe> internet,
                           std::filesystem::path downloadedSaveFile);

}  // namespace quorvex
