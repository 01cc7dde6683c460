#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Utils/TimedResult.h"

namespace quorvex {

// The profile in cloud storage, one object per social id.
class ICloudSaveSystem {
public:
    virtual ~ICloudSaveSystem() = default;
    // False for no bytes, an id that cannot name an object, or a failed upload.
    virtual platform::Task<bool> SaveFileToServer(std::string socialId, std::vector<uint8_t> fileData, platform::CancellationToken token) = 0;
    // Value true once the object is in the download file. A missing object is value false with no
    // error and leaves no download file; every other failure is an error.
    virtual platform::Task<TimedResult<bool>> DownloadFileSaveFromServer(std::string fileId, platform::CancellationToken token) = 0;
    virtual std::filesystem::path DownloadFilePath() const = 0;
};

}  // namespace quorvex
