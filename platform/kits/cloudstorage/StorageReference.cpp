/*
 * Binds an object name to a shared storage backend and forwards calls to it. An empty name is
 * accepted as a root for Child, but transfers validate the name again, so calling one on the root
 * throws ArgumentException before the backend is reached.
 */
#include "platform/kits/cloudstorage/StorageReference.h"

#include <fstream>

#include "platform/Exceptions.h"
#include "platform/kits/cloudstorage/ObjectPath.h"

namespace platform {
namespace {

// Parameters are taken by value so that they live in the coroutine while it waits for the
// download.
Task<> FillFile(Task<std::vector<uint8_t>> download, std::filesystem::path localFile) {
    auto bytes = co_await download;
    std::ofstream out(localFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // Streams do not throw by default, so this one check, after the flush, covers a failed open,
    // write or flush.
    if (!out) throw IOException("Could not write '" + localFile.string() + "'.");
}

}  // namespace

StorageReference::StorageReference(std::shared_ptr<ICloudStorage> storage, std::string_view path)
    : _storage(std::move(storage)), _path(path.empty() ? std::string() : ObjectPath::Validate(path)) {
    if (!_storage) throw ArgumentNullException("storage");
}

StorageReference StorageReference::Child(std::string_view name) const {
    return StorageReference(_storage, ObjectPath::Join(_path, name));
}

Task<StorageMetadata> StorageReference::PutBytesAsync(std::vector<uint8_t> bytes, std::map<std::string, std::string> customMetadata) const {
    return _storage->PutBytes(ObjectPath::Validate(_path), std::move(bytes), std::move(customMetadata));
}

Task<std::vector<uint8_t>> StorageReference::GetBytesAsync(CancellationToken token) const {
    return _storage->GetBytes(ObjectPath::Validate(_path), std::move(token));
}

Task<StorageMetadata> StorageReference::GetMetadataAsync() const { return _storage->GetMetadata(ObjectPath::Validate(_path)); }

Task<> StorageReference::GetFileAsync(std::filesystem::path localFile, CancellationToken token) const {
    auto path = ObjectPath::Validate(_path);
    {
        // The scope closes this stream before FillFile reopens the file. Creating it first makes
        // an unwritable location fail before a download is requested.
        std::ofstream create(localFile, std::ios::binary | std::ios::trunc);
        if (!create) throw IOException("Could not create '" + localFile.string() + "'.");
    }
    return FillFile(_storage->GetBytes(std::move(path), std::move(token)), std::move(localFile));
}

}  // namespace platform
