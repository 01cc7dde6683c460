#include "platform/kits/clouddb/CloudDatabaseStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>

#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/DatabaseValueOrder.h"
#include "platform/json/Json.h"

namespace platform {
namespace {


// Children ordered by key rather than by a child: '$' is never part of a key.
constexpr const char* KeyOrder = "$key";

[[noreturn]] void Fail(sqlite3* db) {
    throw CloudDatabaseException(std::string("The local database failed: ") + sqlite3_errmsg(db), CloudDatabaseError::Unknown);
}

// One use of a cached statement: bindings and position are reset when it ends.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}
    ~Statement() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    // Text that outlives this use of the statement, which is not copied.
    Statement& BindKept(int index, std::string_view text) {
        const int code =
            sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (code != SQLITE_OK) Fail();
        return *this;
    }
    Statement& BindBlob(int index, std::string_view bytes) {
        if (sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    Statement& Bind(int index, int64_t number) {
        if (sqlite3_bind_int64(_statement, index, number) != SQLITE_OK) Fail();
        return *this;
    }
    bool Step() {
        int rc = sqlite3_step(_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    // Ready to be bound and stepped again.
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    // Runs a statement that answers no rows, ready to be bound again.
    void Run() {
        Step();
        Reset();
    }
    std::string_view Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string_view();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    [[noreturn]] void Fail() const { platform::Fail(sqlite3_db_handle(_statement)); }

    sqlite3_stmt* _statement;
};

// The paths strictly below a node: every one starts with "node/", and "0" follows "/" in byte
// order, so "node0" is the first path after all of them. Below the root lies every other path.
struct Subtree {
    std::string low;
    std::string high;
};
Subtree Below(const std::string& path) {
    if (path.empty()) return {"", std::string(8, '\xff')};
    return {path + "/", path + "0"};
}

std::string ChildPath(const std::string& parent, std::string_view key) { return DatabasePath::Join(parent, key); }

void Flatten(const JsonValue& value, const std::string& path, std::vector<std::pair<std::string, std::string>>& leaves) {
    if (value.is_null()) return;
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) Flatten(child, DatabasePath::Join(path, key), leaves);
        return;
    }
    leaves.emplace_back(path, value.dump());
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A stored leaf; the common shapes skip the parser (and give the same kinds it would).
JsonValue ParseLeaf(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        const auto inner = text.substr(1, text.size() - 2);
        if (inner.find_first_of("\"\\") == std::string_view::npos) return JsonValue(std::string(inner));
    } else if (text.size() <= 19 && AllDigits(text) && (text.size() == 1 || text.front() != '0')) {
        uint64_t value = 0;
        for (char c : text) value = value * 10 + static_cast<uint64_t>(c - '0');
        return JsonValue(value);
    } else if (text.size() >= 2 && text.size() <= 19 && text.front() == '-' && text[1] != '0' && AllDigits(text.substr(1))) {
        int64_t value = 0;
        for (char c : text.substr(1)) value = value * 10 - (c - '0');
        return JsonValue(value);
    } else if (text == "true" || text == "false") {
        return JsonValue(text == "true");
    }
    return JsonValue::parse(text);
}

// Path order with "/" below every other byte, which is the order of keys level by level.
bool KeyWiseLess(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const auto ca = a[i] == '/' ? 0 : static_cast<unsigned char>(a[i]);
        const auto cb = b[i] == '/' ? 0 : static_cast<unsigned char>(b[i]);
        return ca < cb;
    }
    return a.size() < b.size();
}

// The tree of leaves given by paths relative to its node, each object's keys in byte order.
JsonValue Assemble(std::vector<std::pair<std::string, JsonValue>>& leaves) {
    auto less = [](const auto& a, const auto& b) { return KeyWiseLess(a.first, b.first); };
    // A record of leaves alone, in key order as the index gives them: its members are the leaves,
    // keys and values moved in whole.
    const bool sorted = std::is_sorted(leaves.begin(), leaves.end(), less);
    const bool flat = !leaves.empty() && std::all_of(leaves.begin(), leaves.end(), [](const auto& leaf) {
        return !leaf.first.empty() && leaf.first.find('/') == std::string::npos;
    });
    if (flat && sorted) {
        JsonValue root = JsonValue::object();
        auto& members = root.get_ref<JsonValue::object_t&>();
        members.reserve(leaves.size());
        for (auto& [key, value] : leaves) members.emplace_back(std::move(key), std::move(value));
        return root;
    }
    if (!sorted) std::sort(leaves.begin(), leaves.end(), less);
    JsonValue root;
    for (auto& [relative, value] : leaves) {
        JsonValue* node = &root;
        size_t start = 0;
        while (true) {
            const auto slash = relative.find('/', start);
            std::string_view key(relative.data() + start, (slash == std::string::npos ? relative.size() : slash) - start);
            if (!node->is_object()) {
                *node = JsonValue::object();
                // The root holds most leaves of a record; its members need not grow step by step.
                if (node == &root) node->get_ref<JsonValue::object_t&>().reserve(leaves.size());
            }
            auto& members = node->get_ref<JsonValue::object_t&>();
            // Leaves come key-wise sorted, so a node's members arrive one after another.
            if (members.empty() || members.back().first != key) members.emplace_back(std::string(key), JsonValue());
            node = &members.back().second;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        *node = std::move(value);
    }
    return root;
}

}  // namespace

CloudDatabaseStore::CloudDatabaseStore(const std::string& file) {
    // The store's own mutex serialises every use of the connection.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw CloudDatabaseException("The local database could not open '" + file + "': " + why, CloudDatabaseError::Unavailable);
    }
    try {
        // A commit appends to the log without syncing it; a killed process loses nothing, and the
        // log's checkpoints are the only syncs.
        if (file != ":memory:" && !file.empty()) {
            // A damaged file is told at the opening, where its owner can start anew, rather than
            // by calls that fail one by one.
            std::string verdict;
            char* error = nullptr;
            const auto first = [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            };
            const int code = sqlite3_exec(_db, "PRAGMA quick_check(1)", first, &verdict, &error);
            const std::string why = error ? error : verdict;
            sqlite3_free(error);
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || (code == SQLITE_OK && verdict != "ok"))
                throw CloudDatabaseException("The local database failed: " + why, CloudDatabaseError::InvalidData);
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            // Closing leaves the log for the next open rather than syncing it into the file.
            sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        Exec("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
        // The sign-in's accounts, out of the tree's reach: no read of a path answers them.
        Exec("CREATE TABLE IF NOT EXISTS accounts (key TEXT PRIMARY KEY NOT NULL, uid TEXT NOT NULL) WITHOUT ROWID");
        // The earlier layout of the index named its node and order in every entry; the index is
        // derived from the tree, so it goes, and each order is built again at its next query.
        Exec("DROP TABLE IF EXISTS ordered_children");
        Exec("DROP TABLE IF EXISTS orderings");
        // Each indexed order of a node has a number, and its entries carry the number alone: a
        // count or a ranged read walks entries of a few bytes each.
        Exec(
            "CREATE TABLE IF NOT EXISTS rank_orderings (id INTEGER PRIMARY KEY, parent TEXT NOT NULL, "
            "ordering TEXT NOT NULL, UNIQUE (parent, ordering))");
        // The children of a node by their ordered value (DatabaseValueOrder::SortKey), ties by key.
        Exec(
            "CREATE TABLE IF NOT EXISTS rank_entries (ordering INTEGER NOT NULL, sort BLOB NOT NULL, "
            "child TEXT NOT NULL, PRIMARY KEY (ordering, sort, child)) WITHOUT ROWID");
        Exec("CREATE UNIQUE INDEX IF NOT EXISTS rank_entries_by_child ON rank_entries (ordering, child)");
        Statement orderings(Prepared("SELECT id, parent, ordering FROM rank_orderings"));
        while (orderings.Step())
            _orderings.push_back({std::string(orderings.Text(1)), std::string(orderings.Text(2)), orderings.Int(0)});
    } catch (...) {
        for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
        sqlite3_close(_db);
        throw;
    }
}

CloudDatabaseStore::~CloudDatabaseStore() {
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_db);
}

sqlite3_stmt* CloudDatabaseStore::Prepared(const char* sql) {
    auto found = _statements.find(sql);
    if (found != _statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) Fail(_db);
    _statements.emplace(sql, statement);
    return statement;
}

void CloudDatabaseStore::Exec(const char* sql) {
    char* error = nullptr;
    if (const int code = sqlite3_exec(_db, sql, nullptr, nullptr, &error); code != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        // A file that is not a database, or a damaged one, is told apart: its owner can start anew.
        const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        throw CloudDatabaseException("The local database failed: " + why, damaged ? CloudDatabaseError::InvalidData : CloudDatabaseError::Unknown);
    }
}

// Transactions begin and end with kept statements: a read is a few of them, and parsing
// their text every time costs about as much as the read.
void CloudDatabaseStore::RunKept(const char* sql) {
    sqlite3_stmt* statement = Prepared(sql);
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return;
    const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    throw CloudDatabaseException(std::string("The local database failed: ") + sqlite3_errmsg(_db),
                                 damaged ? CloudDatabaseError::InvalidData : CloudDatabaseError::Unknown);
}

template <typename F>
auto CloudDatabaseStore::InTransaction(const char* begin, F&& work) {
    RunKept(begin);
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            RunKept("COMMIT");
        } else {
            auto result = work();
            RunKept("COMMIT");
            return result;
        }
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

JsonValue CloudDatabaseStore::GetLocked(const std::string& path) {
    if (path.empty()) {
        Statement leaf(Prepared("SELECT value FROM nodes WHERE path = ''"));
        if (leaf.Step()) return ParseLeaf(leaf.Text(0));
    }
    // One range from the node's own path to the end of its subtree; it also holds siblings whose
    // keys extend the node's with a byte below "/", which are skipped.
    const Subtree below = Below(path);
    Statement select(Prepared("SELECT path, value FROM nodes WHERE path >= ?1 AND path < ?2"));
    select.BindKept(1, path.empty() ? below.low : path).BindKept(2, below.high);
    std::vector<std::pair<std::string, JsonValue>> leaves;
    leaves.reserve(8);
    while (select.Step()) {
        const std::string_view rowPath = select.Text(0);
        if (rowPath.size() == path.size() && !path.empty()) return ParseLeaf(select.Text(1));
        if (!rowPath.starts_with(below.low)) continue;
        leaves.emplace_back(std::string(rowPath.substr(below.low.size())), ParseLeaf(select.Text(1)));
    }
    return Assemble(leaves);
}

JsonValue CloudDatabaseStore::Get(const std::string& path) {
    std::lock_guard lock(_mutex);
    return InTransaction("BEGIN", [&] { return GetLocked(path); });
}

CloudDatabaseStore::Selection CloudDatabaseStore::Select(const DatabaseQueryParameters& query) {
    Selection selection;
    selection.ordering.parent = DatabasePath::Normalize(query.path);
    selection.ordering.order = query.orderByChild ? DatabasePath::Normalize(*query.orderByChild) : KeyOrder;
    selection.low = query.startAt ? DatabaseValueOrder::SortKey(&*query.startAt) : DatabaseValueOrder::LowestKey();
    selection.high = query.endAt ? DatabaseValueOrder::SortKey(&*query.endAt) : DatabaseValueOrder::HighestKey();
    EnsureOrdering(selection.ordering);
    return selection;
}

DataSnapshot CloudDatabaseStore::Read(const DatabaseQueryParameters& query) {
    const std::string path = DatabasePath::Normalize(query.path);
    const auto slash = path.rfind('/');
    const std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
    std::lock_guard lock(_mutex);
    if (!query.IsQuery()) return DataSnapshot(key, InTransaction("BEGIN", [&] { return GetLocked(path); }));
    std::vector<DataSnapshot> children = InTransaction("BEGIN", [&] { return SelectedChildren(Select(query), query); });
    return DataSnapshot(key, std::move(children));
}

std::vector<std::string> CloudDatabaseStore::SelectedKeys(const Selection& selection, const DatabaseQueryParameters& query) {
    // With one limit the index stops at it; with both, the first cut counts from the front of the
    // whole range and the last from its back.
    const bool fromBack = query.limitToLast && !query.limitToFirst;
    const int64_t limit = query.limitToFirst && !query.limitToLast ? *query.limitToFirst : fromBack ? *query.limitToLast : -1;
    Statement select(Prepared(fromBack ? "SELECT child FROM rank_entries WHERE ordering = ?1 AND sort >= ?2 "
                                         "AND sort <= ?3 ORDER BY sort DESC, child DESC LIMIT ?4"
                                       : "SELECT child FROM rank_entries WHERE ordering = ?1 AND sort >= ?2 "
                                         "AND sort <= ?3 ORDER BY sort, child LIMIT ?4"));
    select.Bind(1, selection.ordering.id).BindBlob(2, selection.low).BindBlob(3, selection.high);
    select.Bind(4, limit);
    std::vector<std::string> keys;
    while (select.Step()) keys.emplace_back(select.Text(0));
    if (fromBack) std::reverse(keys.begin(), keys.end());
    if (query.limitToFirst && query.limitToLast) {
        const size_t size = keys.size();
        const size_t last = std::min(size, static_cast<size_t>(*query.limitToFirst));
        const size_t first = static_cast<size_t>(*query.limitToLast) < size ? size - static_cast<size_t>(*query.limitToLast) : 0;
        keys = first < last ? std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(first),
                                                       keys.begin() + static_cast<std::ptrdiff_t>(last))
                            : std::vector<std::string>{};
    }
    return keys;
}

std::vector<DataSnapshot> CloudDatabaseStore::SelectedChildren(const Selection& selection,
                                                               const DatabaseQueryParameters& query) {
    // Each child's subtree is one range of paths (as in GetLocked); one statement and the same
    // two bound buffers serve every child, so a child costs its rows and little more.
    const std::string& parent = selection.ordering.parent;
    std::string low = parent.empty() ? std::string() : parent + "/";
    const size_t prefix = low.size();
    std::string high;
    std::vector<std::pair<std::string, JsonValue>> leaves;
    std::vector<DataSnapshot> children;
    std::vector<std::string> keys = SelectedKeys(selection, query);
    children.reserve(keys.size());
    Statement select(Prepared("SELECT path, value FROM nodes WHERE path >= ?1 AND path < ?2"));
    for (std::string& childKey : keys) {
        low.resize(prefix);
        low += childKey;
        const size_t own = low.size();
        high.assign(low).push_back('0');
        select.BindKept(1, low).BindKept(2, high);
        std::optional<JsonValue> leaf;
        leaves.clear();
        while (select.Step()) {
            const std::string_view rowPath = select.Text(0);
            if (rowPath.size() == own) {
                leaf = ParseLeaf(select.Text(1));
                break;
            }
            // Siblings whose keys extend this one with a byte below "/" share the range.
            if (rowPath[own] != '/') continue;
            leaves.emplace_back(std::string(rowPath.substr(own + 1)), ParseLeaf(select.Text(1)));
        }
        select.Reset();
        children.emplace_back(std::move(childKey), leaf ? std::move(*leaf) : Assemble(leaves));
    }
    return children;
}

int64_t CloudDatabaseStore::Count(const DatabaseQueryParameters& query) {
    std::lock_guard lock(_mutex);
    if (!query.IsQuery()) {
        const JsonValue value = InTransaction("BEGIN", [&] { return GetLocked(DatabasePath::Normalize(query.path)); });
        return value.is_object() ? static_cast<int64_t>(value.size()) : 0;
    }
    return InTransaction("BEGIN", [&] {
        const Selection selection = Select(query);
        Statement count(
            Prepared("SELECT COUNT(*) FROM rank_entries WHERE ordering = ?1 AND sort >= ?2 AND sort <= ?3"));
        count.Bind(1, selection.ordering.id).BindBlob(2, selection.low).BindBlob(3, selection.high);
        const int64_t size = count.Step() ? count.Int(0) : 0;
        const int64_t last = query.limitToFirst ? std::min<int64_t>(size, *query.limitToFirst) : size;
        const int64_t first = query.limitToLast && *query.limitToLast < size ? size - *query.limitToLast : 0;
        return std::max<int64_t>(0, last - first);
    });
}

void CloudDatabaseStore::EnsureOrdering(Ordering& ordering) {
    const auto known = std::find_if(_orderings.begin(), _orderings.end(), [&](const Ordering& o) {
        return o.parent == ordering.parent && o.order == ordering.order;
    });
    if (known != _orderings.end()) {
        ordering.id = known->id;
        return;
    }
    Statement(Prepared("INSERT INTO rank_orderings (parent, ordering) VALUES (?1, ?2)"))
        .Bind(1, ordering.parent)
        .Bind(2, ordering.order)
        .Run();
    ordering.id = sqlite3_last_insert_rowid(_db);
    BuildOrdering(ordering);
    _orderings.push_back(ordering);
}

void CloudDatabaseStore::BuildOrdering(const Ordering& ordering) {
    Statement(Prepared("DELETE FROM rank_entries WHERE ordering = ?1")).Bind(1, ordering.id).Run();
    // Each child's ordered value: its leaf at the ordered path, or an object below it, else null.
    const bool byKey = ordering.order == KeyOrder;
    std::unordered_map<std::string, std::string> sortKeys;
    const Subtree below = Below(ordering.parent);
    Statement select(Prepared("SELECT path, value FROM nodes WHERE path > ?1 AND path < ?2"));
    select.Bind(1, below.low).Bind(2, below.high);
    static const std::string nullKey = DatabaseValueOrder::SortKey(nullptr);
    static const JsonValue object = JsonValue::object();
    static const std::string objectKey = DatabaseValueOrder::SortKey(&object);
    while (select.Step()) {
        const std::string_view relative = select.Text(0).substr(below.low.size());
        const auto slash = relative.find('/');
        const std::string child(relative.substr(0, slash));
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        auto [entry, added] = sortKeys.try_emplace(child, nullKey);
        if (byKey) {
            if (added) {
                const JsonValue text(child);
                entry->second = DatabaseValueOrder::SortKey(&text);
            }
        } else if (rest == ordering.order) {
            const JsonValue value = ParseLeaf(select.Text(1));
            entry->second = DatabaseValueOrder::SortKey(&value);
        } else if (rest.size() > ordering.order.size() && rest.starts_with(ordering.order) &&
                   (ordering.order.empty() || rest[ordering.order.size()] == '/')) {
            entry->second = objectKey;
        }
    }
    Statement insert(Prepared("INSERT INTO rank_entries (ordering, sort, child) VALUES (?1, ?2, ?3)"));
    for (const auto& [child, sortKey] : sortKeys) insert.Bind(1, ordering.id).BindBlob(2, sortKey).Bind(3, child).Run();
}

std::optional<std::string> CloudDatabaseStore::SortKeyOfChild(const Ordering& ordering, const std::string& child) {
    const std::string path = ChildPath(ordering.parent, child);
    Statement leaf(Prepared("SELECT value FROM nodes WHERE path = ?1"));
    Statement any(Prepared("SELECT 1 FROM nodes WHERE path > ?1 AND path < ?2 LIMIT 1"));
    auto hasBelow = [&](const std::string& node) {
        const Subtree below = Below(node);
        const bool found = any.Bind(1, below.low).Bind(2, below.high).Step();
        any.Reset();
        return found;
    };
    const bool isLeaf = leaf.Bind(1, path).Step();
    leaf.Reset();
    if (!isLeaf && !hasBelow(path)) return std::nullopt;
    if (ordering.order == KeyOrder) {
        const JsonValue text(child);
        return DatabaseValueOrder::SortKey(&text);
    }
    const std::string ordered = ordering.order.empty() ? path : path + "/" + ordering.order;
    if (leaf.Bind(1, ordered).Step()) {
        const JsonValue value = ParseLeaf(leaf.Text(0));
        return DatabaseValueOrder::SortKey(&value);
    }
    if (hasBelow(ordered)) {
        const JsonValue object = JsonValue::object();
        return DatabaseValueOrder::SortKey(&object);
    }
    return DatabaseValueOrder::SortKey(nullptr);
}

void CloudDatabaseStore::RefreshChild(const Ordering& ordering, const std::string& child) {
    Statement(Prepared("DELETE FROM rank_entries WHERE ordering = ?1 AND child = ?2"))
        .Bind(1, ordering.id)
        .Bind(2, child)
        .Run();
    const auto sortKey = SortKeyOfChild(ordering, child);
    if (!sortKey) return;
    Statement(Prepared("INSERT INTO rank_entries (ordering, sort, child) VALUES (?1, ?2, ?3)"))
        .Bind(1, ordering.id)
        .BindBlob(2, *sortKey)
        .Bind(3, child)
        .Run();
}

// After a write at the path: a write below one child of an indexed node moves that child only;
// a write at or above the node replaces all of its children.
void CloudDatabaseStore::Reindex(const std::string& path) {
    for (const Ordering& ordering : _orderings) {
        const std::string& parent = ordering.parent;
        if (path.empty() || path == parent || (parent.size() > path.size() && parent.starts_with(path) && parent[path.size()] == '/')) {
            BuildOrdering(ordering);
            continue;
        }
        const size_t start = parent.empty() ? 0 : parent.size() + 1;
        if (!parent.empty() && !(path.size() > start && path.starts_with(parent) && path[parent.size()] == '/')) continue;
        RefreshChild(ordering, path.substr(start, path.find('/', start) - start));
    }
}

void CloudDatabaseStore::SetLocked(const std::string& path, const JsonValue& value) {
    if (path.empty()) {
        Statement(Prepared("DELETE FROM nodes")).Run();
    } else {
        const Subtree below = Below(path);
        Statement(Prepared("DELETE FROM nodes WHERE path = ?1 OR (path > ?2 AND path < ?3)")).Bind(1, path).Bind(2, below.low).Bind(3, below.high).Run();
        // A leaf above the node would hide it; it turns into an object now.
        Statement removeAncestor(Prepared("DELETE FROM nodes WHERE path = ?1"));
        for (auto slash = path.rfind('/'); slash != std::string::npos; slash = path.rfind('/', slash - 1)) {
            removeAncestor.Bind(1, std::string_view(path).substr(0, slash)).Run();
            if (slash == 0) break;
        }
        removeAncestor.Bind(1, "").Run();
    }
    std::vector<std::pair<std::string, std::string>> leaves;
    Flatten(value, path, leaves);
    Statement insert(Prepared("INSERT INTO nodes (path, value) VALUES (?1, ?2)"));
    for (const auto& [leafPath, text] : leaves) insert.Bind(1, leafPath).Bind(2, text).Run();
    Reindex(path);
}

void CloudDatabaseStore::Set(const std::string& path, const JsonValue& value) {
    std::lock_guard lock(_mutex);
    InTransaction("BEGIN IMMEDIATE", [&] { SetLocked(path, value); });
}

void CloudDatabaseStore::Update(const std::string& path, const JsonValue& children) {
    if (!children.is_object()) throw CloudDatabaseException("An update needs an object of children.", CloudDatabaseError::InvalidData);
    std::lock_guard lock(_mutex);
    InTransaction("BEGIN IMMEDIATE", [&] {
        for (const auto& [key, child] : children.items()) SetLocked(DatabasePath::Join(path, DatabasePath::Normalize(key)), child);
    });
}

std::optional<std::string> CloudDatabaseStore::AccountOf(const std::string& key) {
    std::lock_guard lock(_mutex);
    Statement select(Prepared("SELECT uid FROM accounts WHERE key = ?1"));
    if (!select.Bind(1, key).Step()) return std::nullopt;
    return std::string(select.Text(0));
}

void CloudDatabaseStore::AddAccount(const std::string& key, const std::string& uid) {
    std::lock_guard lock(_mutex);
    Statement(Prepared("INSERT OR REPLACE INTO accounts (key, uid) VALUES (?1, ?2)")).Bind(1, key).Bind(2, uid).Run();
}

}  // namespace platform
