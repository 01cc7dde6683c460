#include "platform/kits/clouddb/CloudDatabaseStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/DatabaseValueOrder.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement& Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    bool Step() {
        int rc = sqlite3_step(_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    void Run() {
        Step();
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }
    [[noreturn]] void Fail() const {
        throw CloudDatabaseException(std::string("The local database failed: ") + sqlite3_errmsg(_db), CloudDatabaseError::Unknown);
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// Every path below a node starts with "node/"; "0" follows "/" in byte order, so "node0" is the
// first path after all of them.
std::string SubtreeEnd(const std::string& path) { return path + "0"; }

void Rollback(sqlite3* db) { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }

void Flatten(const Json& value, const std::string& path, std::vector<std::pair<std::string, std::string>>& leaves) {
    if (value.is_null()) return;
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) Flatten(child, DatabasePath::Join(path, key), leaves);
        return;
    }
    leaves.emplace_back(path, value.dump());
}

Json SortedKeys(const Json& value) {
    if (!value.is_object()) return value;
    std::vector<std::string> keys;
    for (const auto& [key, child] : value.items()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    Json out = Json::object();
    for (const auto& key : keys) out[key] = SortedKeys(value[key]);
    return out;
}

const Json* ChildAt(const Json& value, const std::vector<std::string>& path) {
    const Json* node = &value;
    for (const auto& key : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

}  // namespace

CloudDatabaseStore::CloudDatabaseStore(const std::string& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw CloudDatabaseException("The local database could not open '" + file + "': " + why, CloudDatabaseError::Unavailable);
    }
    Exec("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
}

CloudDatabaseStore::~CloudDatabaseStore() { sqlite3_close(_db); }

void CloudDatabaseStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw CloudDatabaseException("The local database failed: " + why);
    }
}

Json CloudDatabaseStore::GetLocked(const std::string& path) {
    Statement select(_db, path.empty() ? "SELECT path, value FROM nodes ORDER BY path"
                                       : "SELECT path, value FROM nodes WHERE path = ?1 OR (path > ?2 AND path < ?3) ORDER BY path");
    if (!path.empty()) select.Bind(1, path).Bind(2, path + "/").Bind(3, SubtreeEnd(path));
    Json root;
    while (select.Step()) {
        const std::string rowPath = select.Text(0);
        Json value = Json::parse(select.Text(1));
        if (rowPath == path) return value;
        const std::string relative = path.empty() ? rowPath : rowPath.substr(path.size() + 1);
        Json* node = &root;
        size_t start = 0;
        while (true) {
            auto slash = relative.find('/', start);
            std::string key = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[key];
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        *node = std::move(value);
    }
    return SortedKeys(root);
}

Json CloudDatabaseStore::Get(const std::string& path) {
    std::lock_guard lock(_mutex);
    return GetLocked(path);
}

DataSnapshot CloudDatabaseStore::Read(const DatabaseQueryParameters& query) {
    const std::string path = DatabasePath::Normalize(query.path);
    const auto slash = path.rfind('/');
    const std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
    Json value = Get(path);
    if (!query.IsQuery()) return DataSnapshot(key, std::move(value));
    if (!value.is_object()) return DataSnapshot(key, std::vector<DataSnapshot>{});

    const std::vector<std::string> orderPath =
        query.orderByChild ? DatabasePath::Split(*query.orderByChild) : std::vector<std::string>{};
    struct Entry {
        std::string key;
        Json keyText;
        const Json* value;
        const Json* ordered;
    };
    std::vector<Entry> entries;
    for (const auto& [childKey, child] : value.items()) {
        Entry entry{childKey, Json(childKey), &child, nullptr};
        entries.push_back(std::move(entry));
    }
    for (auto& entry : entries) entry.ordered = query.orderByChild ? ChildAt(*entry.value, orderPath) : &entry.keyText;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        int c = DatabaseValueOrder::Compare(a.ordered, b.ordered);
        return c != 0 ? c < 0 : a.key < b.key;
    });
    std::erase_if(entries, [&](const Entry& e) {
        if (query.startAt && DatabaseValueOrder::Compare(e.ordered, &*query.startAt) < 0) return true;
        if (query.endAt && DatabaseValueOrder::Compare(e.ordered, &*query.endAt) > 0) return true;
        return false;
    });
    size_t first = 0, last = entries.size();
    if (query.limitToFirst && static_cast<size_t>(*query.limitToFirst) < entries.size()) last = static_cast<size_t>(*query.limitToFirst);
    if (query.limitToLast && static_cast<size_t>(*query.limitToLast) < entries.size()) first = entries.size() - static_cast<size_t>(*query.limitToLast);
    std::vector<DataSnapshot> children;
    for (size_t i = first; i < last; ++i) children.emplace_back(entries[i].key, *entries[i].value);
    return DataSnapshot(key, std::move(children));
}

void CloudDatabaseStore::SetLocked(const std::string& path, const Json& value) {
    if (path.empty()) {
        Statement(_db, "DELETE FROM nodes").Run();
    } else {
        Statement(_db, "DELETE FROM nodes WHERE path = ?1 OR (path > ?2 AND path < ?3)")
            .Bind(1, path)
            .Bind(2, path + "/")
            .Bind(3, SubtreeEnd(path))
            .Run();
        // A leaf above the node would hide it; it turns into an object now.
        Statement removeAncestor(_db, "DELETE FROM nodes WHERE path = ?1");
        for (auto slash = path.rfind('/'); slash != std::string::npos; slash = path.rfind('/', slash - 1)) {
            removeAncestor.Bind(1, path.substr(0, slash)).Run();
            if (slash == 0) break;
        }
        removeAncestor.Bind(1, "").Run();
    }
    std::vector<std::pair<std::string, std::string>> leaves;
    Flatten(value, path, leaves);
    Statement insert(_db, "INSERT INTO nodes (path, value) VALUES (?1, ?2)");
    for (const auto& [leafPath, text] : leaves) insert.Bind(1, leafPath).Bind(2, text).Run();
}

void CloudDatabaseStore::Set(const std::string& path, const Json& value) {
    std::lock_guard lock(_mutex);
    Exec("BEGIN IMMEDIATE");
    try {
        SetLocked(path, value);
        Exec("COMMIT");
    } catch (...) {
        Rollback(_db);
        throw;
    }
}

void CloudDatabaseStore::Update(const std::string& path, const Json& children) {
    if (!children.is_object()) throw CloudDatabaseException("An update needs an object of children.", CloudDatabaseError::InvalidData);
    std::lock_guard lock(_mutex);
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, child] : children.items()) SetLocked(DatabasePath::Join(path, DatabasePath::Normalize(key)), child);
        Exec("COMMIT");
    } catch (...) {
        Rollback(_db);
        throw;
    }
}

}  // namespace platform
