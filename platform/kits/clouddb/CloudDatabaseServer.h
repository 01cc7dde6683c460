#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <map>
#include <optional>
#include <string>

#include "platform/kits/clouddb/CloudDatabaseStore.h"
#include "platform/web/LoopbackServer.h"

namespace platform {

// The cloud database on a loopback port, over a SQLite store, with the rules a deployment would
// set (docs/web-services.md): reads are open; a write needs the token of an anonymous sign-in, may
// only touch one leaderboard record with the fields the game writes, and the first account to
// write a record owns it. An anonymous account lasts: a sign-in with its refresh token is the same
// uid again. Bodies and values are bounded in size and depth, and so are the sessions held.
class CloudDatabaseServer {
public:
    static constexpr const char* recordsPath = "leaderboard/players";
    // Where each record's owner is kept, beside the records, so that ownership outlives the server.
    static constexpr const char* ownersPath = "leaderboard/owners";
    static constexpr size_t maxBodyBytes = 16u << 10;
    static constexpr size_t maxDepth = 8;
    // Sign-ins whose tokens are held; an older one's token stops counting.
    static constexpr size_t maxSessions = 10000;

    // Leaderboard: the deployment's rules above. AnySignedIn: any signed-in client writes any
    // path, for tests of the protocol's tree semantics alone. Sizes and depth are bounded in both.
    enum class Access { Leaderboard, AnySignedIn };

    explicit CloudDatabaseServer(const std::string& file = ":memory:", std::function<int64_t()> serverTimeMs = nullptr,
                                 Access access = Access::Leaderboard);

    std::string address() const { return _server.address(); }
    LoopbackServer& server() { return _server; }
    CloudDatabaseStore& store() { return _store; }

private:
    LoopbackResponse Read(const LoopbackRequest& request);
    LoopbackResponse Write(const LoopbackRequest& request, bool update);
    // The uid behind the request's token, if it is one this server gave out.
    std::optional<std::string> UserOf(const LoopbackRequest& request);
    // Empty when the user may write that value at that path; the refusal's text otherwise.
    std::string Refusal(const std::string& uid, const std::string& path, const nlohmann::ordered_json& value, bool update);
    int64_t Now() const;

    CloudDatabaseStore _store;
    std::function<int64_t()> _serverTimeMs;
    Access _access;
    std::mutex _mutex;
    std::map<std::string, std::string> _tokens;  // token -> uid
    std::deque<std::string> _tokenOrder;        // oldest first
    uint64_t _users = 0;
    LoopbackServer _server;
};

}  // namespace platform
