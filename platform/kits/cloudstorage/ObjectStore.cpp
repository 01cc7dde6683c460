#include "platform/kits/cloudstorage/ObjectStore.h"

#include "platform/json/Json.h"

#include <fstream>
#include <iterator>

#include "platform/io/File.h"
#include "platform/io/StoredFile.h"
#include "platform/kits/cloudstorage/StorageException.h"

namespace platform {
namespace {


std::vector<uint8_t> ReadFile(const std::filesystem::path& file, size_t maxBytes) {
    try {
        return StoredFile::ReadAllBytes(file, maxBytes);
    } catch (const UnreadableFileException&) {
        throw StorageException(StorageErrorCode::Unknown, "The stored object is damaged and was set aside.");
    } catch (const Exception&) {
        throw StorageException(StorageErrorCode::Unknown, "Could not read a stored object.");
    }
}

}  // namespace

ObjectStore::ObjectStore(std::filesystem::path folder, size_t maxObjectBytes)
    : _folder(std::move(folder)), _maxObjectBytes(maxObjectBytes) {}

void ObjectStore::WriteAtomically(const std::filesystem::path& target, const void* data, size_t size) {
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::create_directories(_folder / "incoming", error);
    // Two stores may share a folder, so the name carries this store's address too.
    const auto temporary =
        _folder / "incoming" / (std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(++_writes) + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw StorageException(StorageErrorCode::Unknown, "Could not store the object: the disk refused the write.");
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw StorageException(StorageErrorCode::Unknown, "Could not store the object: " + error.message());
    }
}

StorageMetadata ObjectStore::Put(const std::string& path, const std::vector<uint8_t>& bytes,
                                 const std::map<std::string, std::string>& customMetadata) {
    std::lock_guard lock(_mutex);
    StorageMetadata metadata{path, static_cast<int64_t>(bytes.size()), customMetadata};
    const std::string text = JsonValue{{"size", metadata.size}, {"customMetadata", customMetadata}}.dump();
    WriteAtomically(_folder / "metadata" / (path + ".json"), text.data(), text.size());
    WriteAtomically(_folder / "objects" / path, bytes.data(), bytes.size());
    return metadata;
}

std::optional<StorageMetadata> ObjectStore::MetadataLocked(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(_folder / "objects" / path, error)) return std::nullopt;
    StorageMetadata metadata{path, static_cast<int64_t>(std::filesystem::file_size(_folder / "objects" / path, error)), {}};
    const auto metadataFile = _folder / "metadata" / (path + ".json");
    if (File::EntryExists(metadataFile)) {
        try {
            auto json = JsonValue::parse(StoredFile::ReadAllText(metadataFile, maxMetadataBytes));
            for (const auto& [key, value] : json.at("customMetadata").items()) metadata.customMetadata[key] = value.get<std::string>();
        } catch (const JsonValue::exception&) {
            // Damaged metadata leaves the object readable without it.
        } catch (const Exception&) {
        }
    }
    return metadata;
}

std::optional<StorageMetadata> ObjectStore::Metadata(const std::string& path) {
    std::lock_guard lock(_mutex);
    return MetadataLocked(path);
}

std::optional<ObjectStore::Object> ObjectStore::Get(const std::string& path) {
    std::lock_guard lock(_mutex);
    auto metadata = MetadataLocked(path);
    if (!metadata) return std::nullopt;
    Object object{ReadFile(_folder / "objects" / path, _maxObjectBytes), *metadata};
    object.metadata.size = static_cast<int64_t>(object.bytes.size());
    return object;
}

}  // namespace platform
