#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// The remote-configuration service on a loopback port, answering from a documents folder. A
// fetch request above maxRequestBytes is refused with 413.
class RemoteConfigServer {
public:
    static constexpr size_t maxRequestBytes = 1u << 20;

    explicit RemoteConfigServer(std::filesystem::path folder);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }

private:
    RemoteConfigDocuments _documents;
    LoopbackServer _server;
};

}  // namespace platform
