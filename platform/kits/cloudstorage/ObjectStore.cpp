#include "platform/kits/cloudstorage/ObjectStore.h"

#include "platform/json/Json.h"

#include <fstream>
#include <initializer_list>
#include <span>
#include <iterator>

#include "platform/io/File.h"
#include "platform/io/StoredFile.h"
#include "platform/kits/cloudstorage/StorageException.h"

namespace platform {
namespace {


// An object past the bound stays where it is, unread: it is someone's save, which a reader that
// took it for missing would replace.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file, size_t maxBytes) {
    try {
        return File::ReadAllBytes(file, maxBytes);
    } catch (const UnreadableFileException&) {
        throw StorageException(StorageErrorCode::Unknown,
                               "The stored object is larger than " + std::to_string(maxBytes) + " bytes and is not read.");
    } catch (const Exception&) {
        throw StorageException(StorageErrorCode::Unknown, "Could not read a stored object.");
    }
}

// The system's reason for a failed write, without the file's path: where the store keeps its files
// is its own business.
std::string Reason(const Exception& error) {
    const std::string& message = error.Message();
    for (const char* cut : {" : '", ": '"}) {
        if (const auto at = message.find(cut); at != std::string::npos) return message.substr(0, at);
    }
    return message;
}

}  // namespace

ObjectStore::ObjectStore(std::filesystem::path folder, size_t maxObjectBytes)
    : _folder(std::move(folder)), _maxObjectBytes(maxObjectBytes) {}

std::filesystem::path ObjectStore::ObjectFile(const std::string& path) const { return _folder / "objects" / path; }
std::filesystem::path ObjectStore::MetadataFile(const std::string& path) const { return _folder / "metadata" / (path + ".json"); }

std::optional<std::string> ObjectStore::ConflictLocked(const std::string& path) {
    // A name is a file in the folder, so it cannot also be a folder of other names: an object
    // "a" and an object "a/b" (or "a.json/b", whose metadata sits where "a"'s does) exclude each
    // other. A folder left empty by a failed write stands in no one's way.
    for (const auto& [root, target] : {std::pair{_folder / "objects", ObjectFile(path)}, std::pair{_folder / "metadata", MetadataFile(path)}}) {
        std::error_code error;
        if (std::filesystem::is_directory(target, error) && !std::filesystem::remove(target, error))
            return "Could not store the object: '" + path + "' holds other objects.";
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) && !std::filesystem::is_regular_file(target, error))
            return "Could not store the object: '" + path + "' is not a file.";
        for (auto parent = target.parent_path(); parent != root && parent.has_relative_path(); parent = parent.parent_path()) {
            const auto status = std::filesystem::symlink_status(parent, error);
            if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
                return "Could not store the object: '" + path + "' lies below another object.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ObjectStore::Conflict(const std::string& path) {
    std::lock_guard lock(_mutex);
    return ConflictLocked(path);
}

std::filesystem::path ObjectStore::Stage(const void* data, size_t size) {
    // Two stores may share a folder, so the name carries this store's address too.
    const auto staged =
        _folder / "incoming" / (std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(++_writes) + ".part");
    try {
        File::WriteAllBytes(staged, std::span(static_cast<const uint8_t*>(data), size));
    } catch (const Exception& e) {
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        throw StorageException(StorageErrorCode::Unknown, "Could not store the object: " + Reason(e));
    }
    return staged;
}

StorageMetadata ObjectStore::Put(const std::string& path, const std::vector<uint8_t>& bytes,
                                 const std::map<std::string, std::string>& customMetadata) {
    std::lock_guard lock(_mutex);
    if (auto conflict = ConflictLocked(path)) throw StorageException(StorageErrorCode::Unknown, *conflict);
    StorageMetadata metadata{path, static_cast<int64_t>(bytes.size()), customMetadata};
    const std::string text = JsonValue{{"size", metadata.size}, {"customMetadata", customMetadata}}.dump();
    for (const auto& folder : {_folder / "incoming", ObjectFile(path).parent_path(), MetadataFile(path).parent_path()}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) throw StorageException(StorageErrorCode::Unknown, "Could not store the object: " + error.message());
    }
    // Both files are written whole before either replaces anything, so a full disk leaves the
    // stored object as it was; the object goes first, so its metadata never describes bytes that
    // are not there.
    const auto stagedObject = Stage(bytes.data(), bytes.size());
    std::filesystem::path stagedMetadata;
    try {
        stagedMetadata = Stage(text.data(), text.size());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(stagedObject, ignored);
        throw;
    }
    const auto publish = [](const std::filesystem::path& staged, const std::filesystem::path& target,
                            std::initializer_list<std::filesystem::path> leftovers) {
        try {
            File::Move(staged, target, true);
        } catch (const Exception& e) {
            std::error_code ignored;
            for (const auto& leftover : leftovers) std::filesystem::remove(leftover, ignored);
            throw StorageException(StorageErrorCode::Unknown, "Could not store the object: " + Reason(e));
        }
    };
    publish(stagedObject, ObjectFile(path), {stagedObject, stagedMetadata});
    publish(stagedMetadata, MetadataFile(path), {stagedMetadata});
    return metadata;
}

std::optional<StorageMetadata> ObjectStore::MetadataLocked(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(ObjectFile(path), error)) return std::nullopt;
    StorageMetadata metadata{path, static_cast<int64_t>(std::filesystem::file_size(ObjectFile(path), error)), {}};
    const auto metadataFile = MetadataFile(path);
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
    Object object{ReadFile(ObjectFile(path), _maxObjectBytes), *metadata};
    object.metadata.size = static_cast<int64_t>(object.bytes.size());
    return object;
}

}  // namespace platform
