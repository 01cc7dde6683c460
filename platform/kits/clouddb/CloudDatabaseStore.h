#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/kits/clouddb/DataSnapshot.h"
#include "platform/kits/clouddb/DatabaseQueryParameters.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The database's tree of JSON values kept in SQLite, one row per leaf (a path and its value's
// JSON text); objects exist through their leaves, and writing null or an empty object removes a
// node. Synchronous and safe from any thread; both the embedded database and the loopback server
// sit on it.
//
// An ordered query is answered from an index of the node's children by their ordered value,
// built the first time that node is queried in that order and kept up to date by every write
// below it; each entry keeps its child's leaves (unless the child is large), so a query reads
// only the entries it returns.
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
    // How many children Read would answer with, without reading them.
    int64_t Count(const DatabaseQueryParameters& query);
    void Set(const std::string& path, const nlohmann::ordered_json& value);
    // Sets each member as a child of the node, in one transaction. Member names may be paths.
    void Update(const std::string& path, const nlohmann::ordered_json& children);

    // The sign-in's accounts, kept beside the tree and never in it: the uid an account key stands
    // for, if any.
    std::optional<std::string> AccountOf(const std::string& key);
    void AddAccount(const std::string& key, const std::string& uid);

private:
    struct Ordering {
        std::string parent;
        std::string order;
        // Its number in the index; known once EnsureOrdering has seen it.
        int64_t id = 0;
    };
    struct Selection {
        Ordering ordering;
        std::string low;
        std::string high;
    };

    sqlite3_stmt* Prepared(const char* sql);
    void Exec(const char* sql);
    void RunKept(const char* sql);
    template <typename F>
    auto InTransaction(const char* begin, F&& work);
    void SetLocked(const std::string& path, const nlohmann::ordered_json& value);
    nlohmann::ordered_json GetLocked(const std::string& path);
    Selection Select(const DatabaseQueryParameters& query);
    std::vector<DataSnapshot> SelectedChildren(const Selection& selection, const DatabaseQueryParameters& query);
    int64_t RangeSize(const Selection& selection);
    // Calls leaf(path below the child, JSON text) for each leaf of the child at the path, in path
    // order ("" for the child's own leaf), until it answers false.
    template <typename F>
    void ForEachLeafOfChild(const std::string& path, F&& leaf);
    nlohmann::ordered_json ChildFromRows(const std::string& path,
                                         std::vector<std::pair<std::string, nlohmann::ordered_json>>& leaves);
    void EnsureOrdering(Ordering& ordering);
    void BuildOrdering(const Ordering& ordering);
    void RefreshChild(const Ordering& ordering, const std::string& child);
    std::optional<std::string> SortKeyOfChild(const Ordering& ordering, const std::string& child);
    void Reindex(const std::string& path);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    // Keyed by the text's address: every statement is a literal, and a lookup per child read
    // should not compare SQL texts.
    std::unordered_map<const char*, sqlite3_stmt*> _statements;
    std::vector<Ordering> _orderings;
};

}  // namespace platform
