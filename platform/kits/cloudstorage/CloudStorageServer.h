#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/kits/cloudstorage/ObjectStore.h"
#include "platform/kits/cloudstorage/StorageRules.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// Object storage on a loopback port, over a folder, with the rules a deployment would set
// (docs/web-services.md): an object's name is checked before it is decoded and after, so no
// encoded "/", "\\" or "." part leaves the bucket's folder; an upload above maxObjectBytes is
// refused; and StorageRules, the token coming as "Authorization: Bearer <token>". It starts with no
// user, refusing every read and write until the sign-in's part adds one, and says so.
class CloudStorageServer {
public:
    static constexpr size_t defaultMaxObjectBytes = 8u << 20;

    explicit CloudStorageServer(std::filesystem::path folder, std::string appSecret = {},
                                size_t maxObjectBytes = defaultMaxObjectBytes);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }
    ObjectStore& store() { return _store; }
    // The sign-in's part: the user a token stands for.
    void AddUser(std::string token, std::string uid) { _rules.AddUser(std::move(token), std::move(uid)); }

private:
    // Empty when the request may touch the object; the refusal's status otherwise.
    std::optional<LoopbackResponse> Refusal(const LoopbackRequest& request, const std::string& path);

    StorageRules _rules;
    ObjectStore _store;
    LoopbackServer _server;
};

}  // namespace platform
