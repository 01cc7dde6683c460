// The loopback cloud database reads requests from anyone on the machine: whatever arrives, it
// answers or closes, and a write without a token it gave out is refused and changes nothing.
//
// Input: as fuzz/LoopbackRequests.h reads it; the header is Authorization, and the credential a
// token of an anonymous sign-in the fuzzer made.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoopbackRequests.h"
#include "platform/kits/clouddb/CloudDatabaseServer.h"
#include "platform/log/Log.h"

namespace {

struct World {
    platform::CloudDatabaseServer server;
    std::string credential;

    World() {
        const std::string answer = loopbackfuzz::Exchange(
            server.server().port(), "POST /auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        const auto body = nlohmann::json::parse(loopbackfuzz::Body(answer), nullptr, false);
        if (!body.is_object() || !body.contains("token") || !body["token"].is_string()) __builtin_trap();
        credential = "Authorization: Bearer " + body["token"].get<std::string>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        platform::Log::SetStandardErrorEnabled(false);
        // Leaked on purpose: libFuzzer ends without exit handlers.
        return new World();
    }();
    static const std::vector<std::string> methods = {"GET", "PUT", "POST", "PATCH", "DELETE", "PUT"};
    const auto request = loopbackfuzz::Build(data, size, methods, "/db/", "Authorization", world->credential);
    if (request.text.empty()) return 0;
    const std::string answer = loopbackfuzz::Exchange(world->server.server().port(), request.text);
    const int status = loopbackfuzz::Status(answer);
    // Without the fuzzer's token nothing is written: the input cannot guess a token.
    if (!request.raw && !request.credential && (request.method == "PUT" || request.method == "POST") && status >= 200 &&
        status < 300)
        __builtin_trap();
    return 0;
}
