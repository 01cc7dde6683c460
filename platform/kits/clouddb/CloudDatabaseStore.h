#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

#include "platform/kits/clouddb/DataSnapshot.h"
#include "platform/kits/clouddb/DatabaseQueryParameters.h"

struct sqlite3;

namespace platform {

// The database's tree of JSON values kept in SQLite, one row per leaf (a path and its value's
// JSON text); objects exist through their leaves, and writing null or an empty object removes a
// node. Synchronous and safe from any thread; both the embedded database and the loopback server
// sit on it.
class CloudDatabaseStore {
public:
    // ":memory:" keeps nothing between runs.
    explicit CloudDatabaseStore(const std::string& file = ":memory:");
    ~CloudDatabaseStore();
    CloudDatabaseStore(const CloudDatabaseStore&) = delete;
    CloudDatabaseStore& operator=(const CloudDatabaseStore&) = delete;

    // Paths must be normalised and values resolved and validated by the caller.
    nlohmann::ordered_json Get(const std::string& path);
    DataSnapshot Read(const DatabaseQueryParameters& query);
    void Set(const std::string& path, const nlohmann::ordered_json& value);
    // Sets each member as a child of the node, in one transaction. Member names may be paths.
    void Update(const std::string& path, const nlohmann::ordered_json& children);

private:
    void Exec(const char* sql);
    void SetLocked(const std::string& path, const nlohmann::ordered_json& value);
    nlohmann::ordered_json GetLocked(const std::string& path);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace platform
