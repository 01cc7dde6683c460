#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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
    // The digest the object's writer named in its metadata: none for a missing object, the empty
    // text when it names none (the copy must then be downloaded to be known); an error when the
    // storage could not be asked.
    virtual platform::Task<TimedResult<std::optional<std::string>>> GetSaveDigest(std::string, platform::CancellationToken) {
        co_return TimedResult<std::optional<std::string>>::FromValue(std::string(), {});
    }
};

}  // namespace quorvex
