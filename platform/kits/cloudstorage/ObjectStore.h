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
// "metadata/<name>.json". A write stages both files whole, then renames the object and then its
// metadata into place, so a reader never sees half an object and a failed write leaves the stored
// one as it was. A name cannot be both an object and a folder of others. An object read back is at
// most maxObjectBytes: a larger one stays in place and its read fails, so it is never taken for a
// missing one. Metadata past maxMetadataBytes is set aside as damaged, unread, and the object reads
// without it. Synchronous and safe from any thread.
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

    // Names must have passed ObjectPath::Validate. Raises StorageException on a failed write, with
    // the system's reason, or on a name that conflicts with a stored one.
    StorageMetadata Put(const std::string& path, const std::vector<uint8_t>& bytes,
                        const std::map<std::string, std::string>& customMetadata);
    std::optional<Object> Get(const std::string& path);
    // Why an object cannot be stored under this name (it lies below an object, or other objects lie
    // below it), or none.
    std::optional<std::string> Conflict(const std::string& path);
    std::optional<StorageMetadata> Metadata(const std::string& path);

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path ObjectFile(const std::string& path) const;
    std::filesystem::path MetadataFile(const std::string& path) const;
    std::optional<std::string> ConflictLocked(const std::string& path);
    // Writes the bytes whole to a new file in "incoming" and answers it.
    std::filesystem::path Stage(const void* data, size_t size);
    std::optional<StorageMetadata> MetadataLocked(const std::string& path);

    std::filesystem::path _folder;
    size_t _maxObjectBytes;
    std::mutex _mutex;
    uint64_t _writes = 0;
};

}  // namespace platform
