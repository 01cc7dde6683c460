/*
 * Decides whether a request may touch an object: Access ties the token to a user and the user to
 * the name, while Upload looks only at the app secret. The mutex guards the user table; the secret
 * is set at construction, so Upload reads it unlocked.
 */
#include "platform/kits/cloudstorage/StorageRules.h"

namespace platform {

bool StorageRules::HasUsers() const {
    std::lock_guard lock(_mutex);
    return !_users.empty();
}

void StorageRules::AddUser(std::string token, std::string uid) {
    std::lock_guard lock(_mutex);
    // Adding a known token again replaces its user.
    _users[std::move(token)] = std::move(uid);
}

std::optional<StorageRules::Refusal> StorageRules::Access(const std::string& token, const std::string& path) const {
    std::lock_guard lock(_mutex);
    // No users, no access: a deployment whose sign-in registered nobody lets nobody in.
    const auto user = token.empty() ? _users.end() : _users.find(token);
    if (user == _users.end()) return Refusal{401, "Sign-in required"};
    // The user's folder is the name's second part.
    const size_t folderEnd = path.find('/');
    // For "saves/u1/slot" the slashes are at 5 and 8, so the owner is "u1"; for "saves/u1" the
    // owner runs to the end.
    const size_t ownerEnd = folderEnd == std::string::npos ? std::string::npos : path.find('/', folderEnd + 1);
    const std::string owner = folderEnd == std::string::npos ? std::string() : path.substr(folderEnd + 1, ownerEnd - folderEnd - 1);
    if (owner != user->second) return Refusal{403, "Permission denied"};
    return std::nullopt;
}

std::optional<StorageRules::Refusal> StorageRules::Upload(const std::map<std::string, std::string>& metadata) const {
    if (_appSecret.empty()) return std::nullopt;
    const auto secret = metadata.find(secretKey);
    if (secret == metadata.end() || secret->second != _appSecret) return Refusal{403, "Permission denied"};
    return std::nullopt;
}

}  // namespace platform
