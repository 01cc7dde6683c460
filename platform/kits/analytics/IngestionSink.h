#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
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

    // A batch is at most 20 records, far below this; a larger body is refused unread.
    static constexpr size_t maxRequestBytes = 1u << 20;
    // Records() gives the newest this many; the file keeps them all.
    static constexpr size_t keptRecords = 2000;

    explicit IngestionSink(std::filesystem::path file, std::chrono::seconds lifetime = std::chrono::hours(6));

    // From now on a record counts only with one of these project tokens, and the integration
    // object only with the integration token naming one of them. Until set, any token counts.
    void AcceptOnly(std::set<std::string> projectTokens, std::string integrationToken);

    // "http://127.0.0.1:<port>/": the root the endpoint paths follow.
    std::string root() const { return _server.address() + "/"; }
    Counts counts() const;
    std::vector<Record> Records() const;
    const std::filesystem::path& file() const { return _file; }
    LoopbackServer& server() { return _server; }

private:
    LoopbackResponse Take(const std::string& path, const std::string& body);
    bool IsProject(const std::string& token) const;

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    Counts _counts;
    std::deque<Record> _records;
    std::set<std::string> _projectTokens;
    std::string _integrationToken;
    LoopbackServer _server;
};

}  // namespace platform
