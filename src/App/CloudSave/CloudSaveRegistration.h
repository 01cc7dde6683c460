#pragma once

#include <filesystem>
#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/cloudstorage/ICloudStorage.h"

#include "App/CloudSave/CloudSaveSystem.h"

namespace quorvex {

// The cloud-save system of the root scope over the given storage, or over storage embedded in
// the folder when none is given. The download file sits in the runtime's persistent-data folder.
void RegisterCloudSaves(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudStorage> storage,
                        const std::filesystem::path& embeddedFolder, const CloudSaveSettings& settings);

}  // namespace quorvex
