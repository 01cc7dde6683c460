#pragma once

#include <filesystem>

#include "platform/kits/cloudstorage/ObjectStore.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// Object storage on a loopback port, over a folder.
class CloudStorageServer {
public:
    explicit CloudStorageServer(std::filesystem::path folder);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }
    ObjectStore& store() { return _store; }

private:
    ObjectStore _store;
    LoopbackServer _server;
};

}  // namespace platform
