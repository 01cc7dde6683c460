// The loopback cloud storage reads requests from anyone on the machine: whatever arrives, it
// answers or closes, writes nothing outside its folder, and stores nothing for a client without
// the app secret and a signed-in user's token.
//
// Input: as fuzz/LoopbackRequests.h reads it; the header is the object metadata, and the
// credential is metadata that carries the app secret with the token of the user "u".
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoopbackRequests.h"
#include "ScratchFolder.h"
#include "platform/kits/cloudstorage/CloudStorageServer.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/log/Log.h"
#include "platform/web/UrlEncoding.h"

namespace {

constexpr const char* secret = "f3a9c1d7e25b48a6";
constexpr const char* userToken = "7d2b9e4f1a6c3058";

struct World {
    ScratchFolder scratch{"storage-server"};
    std::filesystem::path store = scratch.folder / "store";
    platform::CloudStorageServer server{store, secret, 64u << 10};
    std::string credential = std::string(platform::HttpCloudStorage::metadataHeader) + ": " +
                             platform::UrlEncoding::Encode(nlohmann::ordered_json{{"app_secret", secret}}.dump()) +
                             "\r\nAuthorization: Bearer " + userToken;
    World() { server.AddUser(userToken, "u"); }
};

// Only the store's own folder, whatever the request named.
bool OnlyTheStore(const World& world) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(world.scratch.folder, error)) {
        if (entry.path() != world.store) {
            std::fprintf(stderr, "written outside the store: %s\n", entry.path().c_str());
            return false;
        }
    }
    return !error;
}

// Names the broken promise before the trap, so that a finding says which one it is.
[[noreturn]] void Broken(const char* promise, const std::string& answer) {
    std::fprintf(stderr, "%s; the answer began: %.300s\n", promise, answer.c_str());
    __builtin_trap();
}

bool Holds(const std::string& text) {
    return text.find(secret) != std::string::npos;
}

// Whether the client itself gave the server the secret's text outside the fuzzer's credential:
// in its path, a header or a body, as sent or percent-encoded, now or in an object stored
// before. An answer may hand a client's own data back; only the server must not add it.
bool ClientGave(const World& world, std::string text) {
    for (size_t at; (at = text.find(world.credential)) != std::string::npos;) text.erase(at, world.credential.size());
    if (Holds(text) || Holds(platform::UrlEncoding::Decode(text))) return true;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(world.store, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::ifstream file(it->path(), std::ios::binary);
        if (Holds(std::string(std::istreambuf_iterator<char>(file), {}))) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        platform::Log::SetStandardErrorEnabled(false);
        // Leaked on purpose: libFuzzer ends without exit handlers, and the folder is memory-backed.
        return new World();
    }();
    static const std::vector<std::string> methods = {"GET", "PUT", "HEAD", "PUT", "POST", "DELETE"};
    const auto request = loopbackfuzz::Build(data, size, methods, "/o/", platform::HttpCloudStorage::metadataHeader,
                                             world->credential);
    if (request.text.empty()) return 0;
    const std::string answer = loopbackfuzz::Exchange(world->server.server().port(), request.text);
    if (!OnlyTheStore(*world)) Broken("a file outside the store", answer);
    if (!request.raw && request.method == "PUT" && !request.credential && loopbackfuzz::Status(answer) == 200)
        Broken("stored without the secret", answer);
    // The secret is never handed back, unless the client sent its text as data of its own.
    if (Holds(answer) && !ClientGave(*world, request.text)) Broken("the secret handed back", answer);
    // The store lives in memory: it starts again now and then rather than filling it.
    static int inputs = 0;
    if (++inputs % 512 == 0) {
        std::error_code error;
        std::filesystem::remove_all(world->store, error);
    }
    return 0;
}
