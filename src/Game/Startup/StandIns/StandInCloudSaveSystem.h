/*
 * Declares a cloud-save service backed by a plain directory given at registration.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/ICloudSaveSystem.h"

namespace quorvex {

// Cloud storage kept in a folder of the device: one file per file id.
class StandInCloudSaveSystem final : public ICloudSaveSystem {
public:
    static void Register(platform::ContainerBuilder& builder, const std::filesystem::path& folder);

    explicit StandInCloudSaveSystem(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // False means an empty id or no such file. The arguments are taken by value so that the
    // coroutine owns them for its whole life.
    platform::Task<bool> DownloadSave(std::string fileId, std::filesystem::path target, platform::CancellationToken token) override;
    // Creates the folder when needed; false is returned only for an empty id.
    platform::Task<bool> UploadSave(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken token) override;
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace quorvex
