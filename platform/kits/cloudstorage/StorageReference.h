#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/kits/cloudstorage/ICloudStorage.h"

namespace platform {

// An object (or a folder of objects) by name.
class StorageReference {
public:
    // Raises ArgumentException for a name that is not plain (ObjectPath).
    StorageReference(std::shared_ptr<ICloudStorage> storage, std::string_view path);

    const std::string& path() const { return _path; }
    StorageReference Child(std::string_view name) const;

    Task<StorageMetadata> PutBytesAsync(std::vector<uint8_t> bytes, std::map<std::string, std::string> customMetadata = {}) const;
    Task<std::vector<uint8_t>> GetBytesAsync(CancellationToken token = {}) const;
    Task<StorageMetadata> GetMetadataAsync() const;
    // Creates (or empties) the local file at once, then fills it with the whole object. On a
    // failure the file stays, empty.
    Task<> GetFileAsync(std::filesystem::path localFile, CancellationToken token = {}) const;

private:
    std::shared_ptr<ICloudStorage> _storage;
    std::string _path;
};

}  // namespace platform
