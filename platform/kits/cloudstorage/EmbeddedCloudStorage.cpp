#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"

#include "platform/kits/KitDelivery.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/tasks/WithCancellation.h"

namespace platform {
namespace {

StorageException NotFound(const std::string& path) {
    return StorageException(StorageErrorCode::ObjectNotFound, "Object '" + path + "' does not exist.");
}

}  // namespace

EmbeddedCloudStorage::EmbeddedCloudStorage(std::filesystem::path folder, int32_t latencyFrames)
    : _store(std::make_shared<ObjectStore>(std::move(folder))), _latencyFrames(latencyFrames) {}

void EmbeddedCloudStorage::FailNext(Operation operation, StorageErrorCode code, std::string message) {
    _failures.push_back({operation, code, std::move(message)});
}

std::optional<EmbeddedCloudStorage::Failure> EmbeddedCloudStorage::TakeFailure(Operation operation, const std::string& path) {
    _calls.push_back({operation, path});
    for (auto it = _failures.begin(); it != _failures.end(); ++it) {
        if (it->operation != operation) continue;
        Failure failure = std::move(*it);
        _failures.erase(it);
        return failure;
    }
    return std::nullopt;
}

Task<StorageMetadata> EmbeddedCloudStorage::PutBytes(std::string path, std::vector<uint8_t> bytes,
                                                     std::map<std::string, std::string> customMetadata) {
    path = ObjectPath::Validate(path);
    auto failure = TakeFailure(Operation::Put, path);
    std::optional<StorageMetadata> stored;
    std::exception_ptr error;
    if (!failure) {
        try {
            stored = _store->Put(path, bytes, customMetadata);
        } catch (...) {
            error = std::current_exception();
        }
    }
    return KitDelivery::Later(_latencyFrames, [failure, stored, error]() -> StorageMetadata {
        if (failure) throw StorageException(failure->code, failure->message);
        if (error) std::rethrow_exception(error);
        return *stored;
    });
}

Task<std::vector<uint8_t>> EmbeddedCloudStorage::GetBytes(std::string path, CancellationToken token) {
    path = ObjectPath::Validate(path);
    auto failure = TakeFailure(Operation::Get, path);
    auto store = _store;
    auto answer = KitDelivery::Later(_latencyFrames, [failure, store, path, token]() -> std::vector<uint8_t> {
        token.ThrowIfCancellationRequested();
        if (failure) throw StorageException(failure->code, failure->message);
        auto object = store->Get(path);
        if (!object) throw NotFound(path);
        return std::move(object->bytes);
    });
    return token.CanBeCanceled() ? WithCancellation(answer, token) : answer;
}

Task<StorageMetadata> EmbeddedCloudStorage::GetMetadata(std::string path) {
    path = ObjectPath::Validate(path);
    auto failure = TakeFailure(Operation::Metadata, path);
    auto store = _store;
    return KitDelivery::Later(_latencyFrames, [failure, store, path]() -> StorageMetadata {
        if (failure) throw StorageException(failure->code, failure->message);
        auto metadata = store->Metadata(path);
        if (!metadata) throw NotFound(path);
        return *metadata;
    });
}

}  // namespace platform
