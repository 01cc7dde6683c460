#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"

#include <chrono>

#include "platform/kits/KitDelivery.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/ServerValue.h"

namespace platform {

EmbeddedCloudDatabase::EmbeddedCloudDatabase() : EmbeddedCloudDatabase(Options()) {}

EmbeddedCloudDatabase::EmbeddedCloudDatabase(Options options)
    : _options(std::move(options)), _store(std::make_shared<CloudDatabaseStore>(_options.file)) {}

int64_t EmbeddedCloudDatabase::Now() const {
    if (_options.serverTimeMs) return _options.serverTimeMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void EmbeddedCloudDatabase::FailNext(Operation operation, std::string message) {
    _failures.emplace_back(operation, std::move(message));
}

std::optional<std::string> EmbeddedCloudDatabase::TakeFailure(Operation operation, const std::string& path) {
    _calls.push_back({operation, path});
    for (auto it = _failures.begin(); it != _failures.end(); ++it) {
        if (it->first != operation) continue;
        std::string message = std::move(it->second);
        _failures.erase(it);
        return message;
    }
    return std::nullopt;
}

Task<CloudUser> EmbeddedCloudDatabase::SignInAnonymouslyAsync() {
    auto failure = TakeFailure(Operation::SignIn, "");
    return KitDelivery::Later(_options.latencyFrames, [failure, user = _user, id = _options.anonymousUserId]() -> CloudUser {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        *user = CloudUser{id, true};
        return **user;
    });
}

Task<DataSnapshot> EmbeddedCloudDatabase::Get(DatabaseQueryParameters query) {
    std::optional<std::string> failure;
    std::optional<DataSnapshot> snapshot;
    try {
        query.path = DatabasePath::Normalize(query.path);
        failure = TakeFailure(Operation::Get, query.path);
        if (!failure) snapshot = _store->Read(query);
    } catch (...) {
        return Task<DataSnapshot>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, snapshot]() -> DataSnapshot {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        return *snapshot;
    });
}

Task<int64_t> EmbeddedCloudDatabase::Count(DatabaseQueryParameters query) {
    std::optional<std::string> failure;
    int64_t count = 0;
    try {
        query.path = DatabasePath::Normalize(query.path);
        failure = TakeFailure(Operation::Get, query.path);
        if (!failure) count = _store->Count(query);
    } catch (...) {
        return Task<int64_t>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure, count]() -> int64_t {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
        return count;
    });
}

Task<> EmbeddedCloudDatabase::Set(std::string path, nlohmann::ordered_json value) {
    std::optional<std::string> failure;
    try {
        path = DatabasePath::Normalize(path);
        failure = TakeFailure(Operation::Set, path);
        if (!failure) {
            auto resolved = ServerValue::Resolve(value, Now());
            DatabasePath::ValidateValue(resolved);
            _store->Set(path, resolved);
        }
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure] {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
    });
}

Task<> EmbeddedCloudDatabase::Update(std::string path, nlohmann::ordered_json children) {
    std::optional<std::string> failure;
    try {
        path = DatabasePath::Normalize(path);
        failure = TakeFailure(Operation::Update, path);
        if (!failure) {
            if (!children.is_object()) throw ArgumentException("An update needs an object of children.", "children");
            auto resolved = ServerValue::Resolve(children, Now());
            for (const auto& [key, child] : resolved.items()) {
                DatabasePath::Split(key);
                DatabasePath::ValidateValue(child);
            }
            _store->Update(path, resolved);
        }
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return KitDelivery::Later(_options.latencyFrames, [failure] {
        if (failure) throw CloudDatabaseException(*failure, CloudDatabaseError::Unavailable);
    });
}

}  // namespace platform
