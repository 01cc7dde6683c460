#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/web/LoopbackServer.h"

namespace platform {

// The embedded analytics ingestion service: a loopback server that takes batches of event records
// on "/track/" and of profile records on "/engage/" (both with "?ip=1"), and the one-time
// integration object on "/track/", answers "1" for what it accepts and "0" with status 400 for
// what it does not, and appends every accepted record to a file, one JSON line each. See
// docs/web-services.md.
class IngestionSink {
public:
    struct Counts {
        size_t track = 0;
        size_t engage = 0;
        size_t integration = 0;
        size_t refused = 0;
    };
    struct Record {
        std::string path;  // "track", "engage" or "integration"
        std::string json;  // the record, compact
    };

    explicit IngestionSink(std::filesystem::path file, std::chrono::seconds lifetime = std::chrono::hours(6));

    // "http://127.0.0.1:<port>/": the root the endpoint paths follow.
    std::string root() const { return _server.address() + "/"; }
    Counts counts() const;
    std::vector<Record> Records() const;
    const std::filesystem::path& file() const { return _file; }
    LoopbackServer& server() { return _server; }

private:
    LoopbackResponse Take(const std::string& path, const std::string& body);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    Counts _counts;
    std::vector<Record> _records;
    LoopbackServer _server;
};

}  // namespace platform
