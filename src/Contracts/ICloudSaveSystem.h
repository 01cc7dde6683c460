/*
 * Moves a profile save between the device and cloud storage, both as cancellable tasks that end
 * with a bool. The two function types mirror the interface's methods, so a caller can take a
 * single transfer without depending on the interface.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Downloads and uploads of the profile in cloud storage under a file id.
using DownloadSaveMethod = std::function<platform::Task<bool>(std::string fileId, std::filesystem::path target,
                                                              platform::CancellationToken)>;
using UploadSaveMethod =
    std::function<platform::Task<bool>(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken)>;

class ICloudSaveSystem {
public:
    virtual ~ICloudSaveSystem() = default;
    // The file id and path are taken by value, so a running task need not refer to the caller's
    // variables.
    virtual platform::Task<bool> DownloadSave(std::string fileId, std::filesystem::path target, platform::CancellationToken token) = 0;
    virtual platform::Task<bool> UploadSave(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken token) = 0;
};

}  // namespace quorvex
