#pragma once

#include <functional>
#include <string>

#include "platform/kits/cloudstorage/ICloudStorage.h"
#include "platform/web/WebRequest.h"

namespace platform {

// Storage over HTTP at a configured bucket address; see docs/web-services.md.
class HttpCloudStorage final : public ICloudStorage {
public:
    // A saved profile is the largest object the game keeps.
    static constexpr uint64_t defaultMaxAnswerBytes = 8u << 20;

    explicit HttpCloudStorage(std::string address, int32_t timeoutSeconds = 60, uint64_t maxAnswerBytes = defaultMaxAnswerBytes);

    Task<StorageMetadata> PutBytes(std::string path, std::vector<uint8_t> bytes,
                                   std::map<std::string, std::string> customMetadata) override;
    Task<std::vector<uint8_t>> GetBytes(std::string path, CancellationToken token) override;
    Task<StorageMetadata> GetMetadata(std::string path) override;

    // The header that carries custom metadata: the percent-encoded JSON object.
    static constexpr const char* metadataHeader = "X-Object-Metadata";

    // The signed-in user's token, asked for at each request and sent as "Authorization: Bearer";
    // an empty token sends none.
    void SetCredential(std::function<std::string()> token) { _token = std::move(token); }

private:
    std::string Url(const std::string& path) const;
    void Authorize(WebRequest& web) const;

    std::string _address;
    WebLimits _limits;
    std::function<std::string()> _token;
};

}  // namespace platform
