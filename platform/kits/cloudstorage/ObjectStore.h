#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/cloudstorage/StorageMetadata.h"

namespace platform {

// Objects kept in a folder: the bytes under "objects/<name>", their metadata beside them under
// "metadata/<name>.json". Each write lands through a temporary file and a rename, so a reader
// never sees half an object. An object read back is at most maxObjectBytes, its metadata at most
// maxMetadataBytes: a larger file is set aside as damaged, unread. Synchronous and safe from any thread.
class ObjectStore {
public:
    // A stored object is a saved profile.
    static constexpr size_t defaultMaxObjectBytes = 8u << 20;
    static constexpr size_t maxMetadataBytes = 64u << 10;

    struct Object {
        std::vector<uint8_t> bytes;
        StorageMetadata metadata;
    };

    explicit ObjectStore(std::filesystem::path folder, size_t maxObjectBytes = defaultMaxObjectBytes);

    // Names must have passed ObjectPath::Validate. Raises StorageException on a failed write.
    StorageMetadata Put(const std::string& path, const std::vector<uint8_t>& bytes,
                        const std::map<std::string, std::string>& customMetadata);
    std::optional<Object> Get(const std::string& path);
    std::optional<StorageMetadata> Metadata(const std::string& path);

    const std::filesystem::path& folder() const { return _folder; }

private:
    void WriteAtomically(const std::filesystem::path& target, const void* data, size_t size);
    std::optional<StorageMetadata> MetadataLocked(const std::string& path);

    std::filesystem::path _folder;
    size_t _maxObjectBytes;
    std::mutex _mutex;
    uint64_t _writes = 0;
};

}  // namespace platform
