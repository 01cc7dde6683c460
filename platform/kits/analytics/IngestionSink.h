#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/web/LoopbackServer.h"

namespace platform {

// The embedded analytics ingestion service: a loopback server that takes batches of event records
// on "/track/" and of profile records on "/engage/" (both with "?ip=1"), and the one-time
// integration object on "/track/", answers "1" for what it accepts and "0" with status 400 for
// what it does not (or 500 for a batch the file would not take), and appends every accepted
// record to a file, one JSON line each; a record sent again under its id is taken once, also by a
// sink started anew on the same file. See docs/web-services.md.
class IngestionSink {
public:
    struct Counts {
        size_t track = 0;
        size_t engage = 0;
        size_t integration = 0;
        size_t refused = 0;
        // Records of accepted batches dropped as already taken (same path, identity, id and time).
        size_t repeated = 0;
        // Batches answered 500 because the file would not take them.
        size_t failed = 0;
    };
    struct Record {
        std::string path;  // "track", "engage" or "integration"
        std::string json;  // the record, compact
    };

    // A batch is at most 20 records, far below this; a larger body is refused unread.
    static constexpr size_t maxRequestBytes = 1u << 20;
    // Records() gives the newest this many; the file keeps them all.
    static constexpr size_t keptRecords = 2000;
    // A client that could not hear the answer sends a batch again: a record whose key is among the
    // newest this many taken is answered as accepted and not taken twice.
    static constexpr size_t rememberedKeys = 20000;
    // A sink started on a file that has records remembers the keys of the newest of them within
    // this many bytes at its end: a client's unanswered batches come again at its next start.
    static constexpr size_t rememberedFileBytes = 8u << 20;

    explicit IngestionSink(std::filesystem::path file, std::chrono::seconds lifetime = std::chrono::hours(6));

    // From now on a record counts only with one of these project tokens, and the integration
    // object only with the integration token naming one of them. Until set, any token counts.
    void AcceptOnly(std::set<std::string> projectTokens, std::string integrationToken);

    // Takes the records at once but holds each answer back this long: a client that gives up
    // meanwhile never hears that its batch arrived.
    void HoldAnswers(std::chrono::milliseconds hold);

    // "http://127.0.0.1:<port>/": the root the endpoint paths follow.
    std::string root() const { return _server.address() + "/"; }
    Counts counts() const;
    std::vector<Record> Records() const;
    const std::filesystem::path& file() const { return _file; }
    LoopbackServer& server() { return _server; }

private:
    LoopbackResponse Take(const std::string& path, const std::string& body);
    bool IsProject(const std::string& token) const;
    // Appends a batch's lines to the file whole, or leaves it as it was and answers false.
    bool Append(const std::string& lines);
    // False when the key was taken already; otherwise remembers it, forgetting the oldest.
    bool Remember(const std::string& key);
    void RememberKeysOfFile();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    Counts _counts;
    std::deque<Record> _records;
    std::unordered_set<std::string> _keys;
    std::deque<std::string> _keyOrder;
    std::set<std::string> _projectTokens;
    std::string _integrationToken;
    std::chrono::milliseconds _hold{0};
    LoopbackServer _server;
};

}  // namespace platform
