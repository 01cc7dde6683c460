#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/kits/cloudstorage/StorageMetadata.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

// Object storage with per-object custom metadata. Game code reaches it through
// StorageReference. Calls fail with StorageException; an invalid name raises ArgumentException.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;
    virtual Task<StorageMetadata> PutBytes(std::string path, std::vector<uint8_t> bytes,
                                           std::map<std::string, std::string> customMetadata) = 0;
    virtual Task<std::vector<uint8_t>> GetBytes(std::string path, CancellationToken token) = 0;
    virtual Task<StorageMetadata> GetMetadata(std::string path) = 0;
};

}  // namespace platform
