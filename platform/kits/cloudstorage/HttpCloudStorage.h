#pragma once

#include <string>

#include "platform/kits/cloudstorage/ICloudStorage.h"

namespace platform {

// Storage over HTTP at a configured bucket address; see docs/web-services.md.
class HttpCloudStorage final : public ICloudStorage {
public:
    explicit HttpCloudStorage(std::string address, int32_t timeoutSeconds = 60);

    Task<StorageMetadata> PutBytes(std::string path, std::vector<uint8_t> bytes,
                                   std::map<std::string, std::string> customMetadata) override;
    Task<std::vector<uint8_t>> GetBytes(std::string path, CancellationToken token) override;
    Task<StorageMetadata> GetMetadata(std::string path) override;

    // The header that carries custom metadata: the percent-encoded JSON object.
    static constexpr const char* metadataHeader = "X-Object-Metadata";

private:
    std::string Url(const std::string& path) const;

    std::string _address;
    int32_t _timeoutSeconds;
};

}  // namespace platform
