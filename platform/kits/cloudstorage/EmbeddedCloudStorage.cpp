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

void EmbeddedCloudStorage::Enforce(std::shared_ptr<const StorageRules> rules, std::function<std::string()> credential) {
    _rules = std::move(rules);
    _credential = std::move(credential);
}

std::optional<EmbeddedCloudStorage::Failure> EmbeddedCloudStorage::Check(Operation operation, const std::string& path,
                                                                        const std::map<std::string, std::string>* upload) {
    if (auto failure = TakeFailure(operation, path)) return failure;
    if (!_rules) return std::nullopt;
    auto refused = _rules->Access(_credential ? _credential() : std::string(), path);
    if (!refused && upload) refused = _rules->Upload(*upload);
    if (refused) return Failure{operation, StorageErrorCode::Unknown, refused->message};
    return std::nullopt;
}

Task<StorageMetadata> EmbeddedCloudStorage::PutBytes(std::string path, std::vector<uint8_t> bytes,
                                                     std::map<std::string, std::string> customMetadata) {
    path = ObjectPath::Validate(path);
    auto failure = Check(Operation::Put, path, &customMetadata);
    std::optional<StorageMetadata> stored;
    std::exception_ptr error;
    if (!failure) {
        try {
            stored = _store->Put(path, bytes, customMetadata);
            if (_rules) StorageRules::HideSecret(stored->customMetadata);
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
    auto failure = Check(Operation::Get, path, nullptr);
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
    auto failure = Check(Operation::Metadata, path, nullptr);
    auto store = _store;
    const bool hidesSecret = _rules != nullptr;
    return KitDelivery::Later(_latencyFrames, [failure, store, path, hidesSecret]() -> StorageMetadata {
        if (failure) throw StorageException(failure->code, failure->message);
        auto metadata = store->Metadata(path);
        if (!metadata) throw NotFound(path);
        if (hidesSecret) StorageRules::HideSecret(metadata->customMetadata);
        return *metadata;
    });
}

}  // namespace platform
