#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "platform/kits/clouddb/CloudDatabaseStore.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// The cloud database on a loopback port, over a SQLite store. Reads are open; writes need the
// token of an anonymous sign-in.
class CloudDatabaseServer {
public:
    explicit CloudDatabaseServer(const std::string& file = ":memory:", std::function<int64_t()> serverTimeMs = nullptr);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }
    CloudDatabaseStore& store() { return _store; }

private:
    LoopbackResponse Read(const LoopbackRequest& request);
    LoopbackResponse Write(const LoopbackRequest& request, bool update);
    int64_t Now() const;

    CloudDatabaseStore _store;
    std::function<int64_t()> _serverTimeMs;
    std::mutex _mutex;
    std::set<std::string> _tokens;
    uint64_t _users = 0;
    LoopbackServer _server;
};

}  // namespace platform
