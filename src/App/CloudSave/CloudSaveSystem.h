#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/kits/cloudstorage/ICloudStorage.h"
#include "platform/kits/cloudstorage/StorageReference.h"

#include "App/CloudSave/ICloudSaveSystem.h"
#include "Constants/FileNames.h"

namespace quorvex {

struct CloudSaveSettings {
    // The bucket's folder of saves.
    std::string saveFolder = "FileSavesV2";
    // In the persistent-data folder; the game scope is given the same name.
    std::string downloadFileName = FileNames::DEFAULT_SERVER_DOWNLOADED_FILENAME;
    // Sent as "app_secret" with every upload; never logged.
    std::string appSecret;
};

// Uploads and downloads of the profile's save image. Storage failures never escape: they come
// back as false or as an error result, each after an error line.
class CloudSaveSystem final : public ICloudSaveSystem {
public:
    static constexpr double TRANSFER_PAUSE_SECONDS = 0.1;

    CloudSaveSystem(std::shared_ptr<platform::ICloudStorage> storage, CloudSaveSettings settings,
                    std::filesystem::path persistentDataFolder);

    platform::Task<bool> SaveFileToServer(std::string socialId, std::vector<uint8_t> fileData, platform::CancellationToken token) override;
    platform::Task<TimedResult<bool>> DownloadFileSaveFromServer(std::string fileId, platform::CancellationToken token) override;
    std::filesystem::path DownloadFilePath() const override { return _downloadFile; }
    platform::Task<TimedResult<std::optional<std::string>>> GetSaveDigest(std::string socialId, platform::CancellationToken token) override;

    // An id names an object of its own only when it is one plain name: not empty, no "/", no
    // "." or "..", no control character.
    static bool IsValidObjectName(const std::string& id);

private:
    std::shared_ptr<platform::ICloudStorage> _storage;
    CloudSaveSettings _settings;
    std::filesystem::path _downloadFile;
    platform::StorageReference _folder;
};

}  // namespace quorvex
