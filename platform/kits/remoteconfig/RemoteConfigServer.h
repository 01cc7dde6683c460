#pragma once

#include <filesystem>
#include <memory>

#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// The remote-configuration service on a loopback port, answering from a documents folder.
class RemoteConfigServer {
public:
    explicit RemoteConfigServer(std::filesystem::path folder);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }

private:
    RemoteConfigDocuments _documents;
    LoopbackServer _server;
};

}  // namespace platform
