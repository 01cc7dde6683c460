// The analytics sink reads requests from anyone on the machine: whatever arrives, it answers or
// closes, and counts no record that does not carry one of the project's tokens.
//
// Input: as fuzz/LoopbackRequests.h reads it; the header is Content-Type, and the credential
// bit puts the project's token into the body's records.
#include <cstdint>
#include <string>
#include <vector>

#include "LoopbackRequests.h"
#include "ScratchFolder.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/log/Log.h"

namespace {

constexpr const char* projectToken = "0c4d9e2a7b16f83e";
constexpr const char* integrationToken = "9a1f6e3c2d7b04e8";

struct World {
    ScratchFolder scratch{"ingestion-sink"};
    platform::IngestionSink sink{scratch.folder / "ingestion.jsonl", std::chrono::hours(24)};
    World() { sink.AcceptOnly({projectToken}, integrationToken); }
};

// Every occurrence of "@token" in the body becomes the project's token.
std::string WithToken(std::string body) {
    for (size_t at = body.find("@token"); at != std::string::npos; at = body.find("@token", at + 1))
        body.replace(at, 6, projectToken);
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        platform::Log::SetStandardErrorEnabled(false);
        // Leaked on purpose: libFuzzer ends without exit handlers, and the folder is memory-backed.
        return new World();
    }();
    static const std::vector<std::string> methods = {"POST", "POST", "GET", "PUT"};
    if (size == 0) return 0;
    // The token goes in before the request is built, so that its length is the one sent.
    std::string input(reinterpret_cast<const char*>(data), size);
    if ((data[0] & 16) != 0) input = input.substr(0, 1) + WithToken(input.substr(1));
    const auto request =
        loopbackfuzz::Build(reinterpret_cast<const uint8_t*>(input.data()), input.size(), methods, "/", "Content-Type", {});
    if (request.text.empty()) return 0;
    const auto before = world->sink.counts();
    const std::string answer = loopbackfuzz::Exchange(world->sink.server().port(), request.text);
    const auto after = world->sink.counts();
    // A record counts only with the project's token, which the input cannot guess.
    const bool carriesToken = request.text.find(projectToken) != std::string::npos;
    if (!carriesToken && (after.track != before.track || after.engage != before.engage || after.integration != before.integration))
        __builtin_trap();
    return 0;
}
