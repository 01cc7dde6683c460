#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The rules a deployment sets on the save bucket (docs/web-services.md), held in one place for the
// loopback server and the embedded storage: with an app secret set, an upload must carry it as its
// "app_secret" metadata, and it is never handed back; a caller must hold the token of a known user
// and names only objects in that user's folder, "<folder>/<uid>" and below it. With no user known,
// every call is refused.
class StorageRules {
public:
    struct Refusal {
        int status;  // as HTTP: 401 or 403
        std::string message;
    };

    explicit StorageRules(std::string appSecret = {}) : _appSecret(std::move(appSecret)) {}

    // The sign-in's part: the user a token stands for.
    void AddUser(std::string token, std::string uid);
    bool HasUsers() const;
    // None when the holder of that token (empty: none) may touch the object at path.
    std::optional<Refusal> Access(const std::string& token, const std::string& path) const;
    // None when an upload with that metadata may be stored.
    std::optional<Refusal> Upload(const std::map<std::string, std::string>& metadata) const;
    static void HideSecret(std::map<std::string, std::string>& metadata) { metadata.erase(secretKey); }

    static constexpr const char* secretKey = "app_secret";

private:
    std::string _appSecret;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _users;  // token -> uid
};

}  // namespace platform
