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
    bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
    std::string_view Blob(int column) const {
        const void* bytes = sqlite3_column_blob(_statement, column);
        return bytes ? std::string_view(static_cast<const char*>(bytes),
                                        static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                     : std::string_view();
    }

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

// A child's subtree kept in its index entry, so that an ordered read takes each child from its entry
// alone: every leaf's path below the child ("" for the child's own leaf) and its JSON text, each
// ended by a zero byte, which neither holds (keys have no control characters and JSON text
// escapes them). A child larger than this is read from its rows.
constexpr size_t MaxKeptRecord = 4096;

class KeptRecord {
public:
    void Add(std::string_view relative, std::string_view text) {
        if (_tooLarge) return;
        if (_bytes.size() + relative.size() + text.size() + 2 > MaxKeptRecord) {
            _tooLarge = true;
            _bytes.clear();
            return;
        }
        _bytes.append(relative).push_back('\0');
        _bytes.append(text).push_back('\0');
    }
    // None when the child is too large to keep.
    std::optional<std::string_view> Bytes() const {
        if (_tooLarge) return std::nullopt;
        return std::string_view(_bytes);
    }

private:
    std::string _bytes;
    bool _tooLarge = false;
};

// An index entry; a child too large to keep has a null record.
void InsertEntry(Statement& insert, int64_t ordering, std::string_view sortKey, const std::string& child,
                 const KeptRecord& record) {
    insert.Bind(1, ordering).BindBlob(2, sortKey).Bind(3, child);
    if (const auto bytes = record.Bytes()) insert.BindBlob(4, *bytes);
    insert.Run();
}

// The child a kept record holds, as its rows would give it; none when the bytes are not a record
// (every indexed child has a leaf), which a damaged file can hold.
std::optional<JsonValue> ValueOfKept(std::string_view bytes, std::vector<std::pair<std::string, JsonValue>>& leaves) {
    leaves.clear();
    if (bytes.empty()) return std::nullopt;
    try {
        while (!bytes.empty()) {
            const size_t pathEnd = bytes.find('\0');
            const size_t textEnd = pathEnd == std::string_view::npos ? pathEnd : bytes.find('\0', pathEnd + 1);
            if (textEnd == std::string_view::npos) return std::nullopt;
            const std::string_view relative = bytes.substr(0, pathEnd);
            const std::string_view text = bytes.substr(pathEnd + 1, textEnd - pathEnd - 1);
            bytes.remove_prefix(textEnd + 1);
            // The child's own leaf comes before anything below it, and nothing lies below a leaf.
            if (relative.empty())
                return leaves.empty() && bytes.empty() ? std::optional<JsonValue>(ParseLeaf(text)) : std::nullopt;
            leaves.emplace_back(std::string(relative), ParseLeaf(text));
        }
    } catch (const JsonValue::exception&) {
        return std::nullopt;
    }
    return Assemble(leaves);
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
        // So did the layout whose entries did not keep their child's record.
        Statement kept(Prepared("SELECT COUNT(*) FROM pragma_table_info('rank_entries') WHERE name = 'record'"));
        const bool earlierEntries = kept.Step() && kept.Int(0) == 0;
        kept.Reset();
        if (earlierEntries) {
            Exec("DROP TABLE IF EXISTS rank_entries");
            Exec("DROP TABLE IF EXISTS rank_orderings");
        }
        // Each indexed order of a node has a number, and its entries carry the number alone: a
        // count walks index entries of a few bytes each.
        Exec(
            "CREATE TABLE IF NOT EXISTS rank_orderings (id INTEGER PRIMARY KEY, parent TEXT NOT NULL, "
            "ordering TEXT NOT NULL, UNIQUE (parent, ordering))");
        // The children of a node by their ordered value (DatabaseValueOrder::SortKey), ties by key,
        // each with its kept record (KeptRecord), or null when the child is too large to keep.
        Exec(
            "CREATE TABLE IF NOT EXISTS rank_entries (ordering INTEGER NOT NULL, sort BLOB NOT NULL, "
            "child TEXT NOT NULL, record BLOB, PRIMARY KEY (ordering, sort, child)) WITHOUT ROWID");
        Exec("CREATE UNIQUE INDEX IF NOT EXISTS rank_entries_by_child ON rank_entries (ordering, child)");
        // A count walks entries without their records: a rank's count passes most of a large board.
        Exec("CREATE INDEX IF NOT EXISTS rank_entries_by_sort ON rank_entries (ordering, sort)");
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

std::vector<DataSnapshot> CloudDatabaseStore::SelectedChildren(const Selection& selection,
                                                               const DatabaseQueryParameters& query) {
    // With one limit the index stops at it (a negative one is none, as SQLite takes it); with both,
    // the first cut counts from the front of the whole range and the last from its back.
    const bool fromBack = query.limitToLast && !query.limitToFirst;
    int64_t limit = query.limitToFirst ? *query.limitToFirst : fromBack ? *query.limitToLast : -1;
    int64_t offset = 0;
    if (query.limitToFirst && query.limitToLast) {
        const int64_t size = RangeSize(selection);
        const int64_t last = *query.limitToFirst < 0 ? size : std::min<int64_t>(size, *query.limitToFirst);
        offset = *query.limitToLast >= 0 && *query.limitToLast < size ? size - *query.limitToLast : 0;
        limit = std::max<int64_t>(0, last - offset);
    }
    // One walk of the entries (in their own order, records and all) answers every child whose
    // record is kept; a child too large to keep is read from its rows.
    Statement select(
        Prepared(fromBack ? "SELECT child, record FROM rank_entries NOT INDEXED WHERE ordering = ?1 AND sort >= ?2 "
                            "AND sort <= ?3 ORDER BY sort DESC, child DESC LIMIT ?4 OFFSET ?5"
                          : "SELECT child, record FROM rank_entries NOT INDEXED WHERE ordering = ?1 AND sort >= ?2 "
                            "AND sort <= ?3 ORDER BY sort, child LIMIT ?4 OFFSET ?5"));
    select.Bind(1, selection.ordering.id).BindBlob(2, selection.low).BindBlob(3, selection.high);
    select.Bind(4, limit).Bind(5, offset);
    std::vector<std::pair<std::string, JsonValue>> leaves;
    std::vector<DataSnapshot> children;
    if (limit > 0) children.reserve(static_cast<size_t>(std::min<int64_t>(limit, 4096)));
    while (select.Step()) {
        std::string key(select.Text(0));
        std::optional<JsonValue> value;
        if (!select.IsNull(1)) value = ValueOfKept(select.Blob(1), leaves);
        if (!value) value = ChildFromRows(ChildPath(selection.ordering.parent, key), leaves);
        children.emplace_back(std::move(key), std::move(*value));
    }
    if (fromBack) std::reverse(children.begin(), children.end());
    return children;
}

template <typename F>
void CloudDatabaseStore::ForEachLeafOfChild(const std::string& path, F&& leaf) {
    // A child's subtree is one range of paths (as in GetLocked); it also holds siblings whose keys
    // extend this one with a byte below "/", which are skipped.
    std::string high = path;
    high.push_back('0');
    Statement select(Prepared("SELECT path, value FROM nodes WHERE path >= ?1 AND path < ?2"));
    select.BindKept(1, path).BindKept(2, high);
    while (select.Step()) {
        const std::string_view rowPath = select.Text(0);
        if (rowPath.size() == path.size()) {
            // Nothing lies below a leaf.
            leaf(std::string_view(), select.Text(1));
            return;
        }
        if (rowPath[path.size()] != '/') continue;
        if (!leaf(rowPath.substr(path.size() + 1), select.Text(1))) return;
    }
}

JsonValue CloudDatabaseStore::ChildFromRows(const std::string& path,
                                            std::vector<std::pair<std::string, JsonValue>>& leaves) {
    std::optional<JsonValue> own;
    leaves.clear();
    ForEachLeafOfChild(path, [&](std::string_view relative, std::string_view text) {
        if (relative.empty()) {
            own = ParseLeaf(text);
        } else {
            leaves.emplace_back(std::string(relative), ParseLeaf(text));
        }
        return true;
    });
    return own ? std::move(*own) : Assemble(leaves);
}

int64_t CloudDatabaseStore::RangeSize(const Selection& selection) {
    Statement count(
        Prepared("SELECT COUNT(*) FROM rank_entries INDEXED BY rank_entries_by_sort WHERE ordering = ?1 AND sort >= ?2 "
                 "AND sort <= ?3"));
    count.Bind(1, selection.ordering.id).BindBlob(2, selection.low).BindBlob(3, selection.high);
    return count.Step() ? count.Int(0) : 0;
}

int64_t CloudDatabaseStore::Count(const DatabaseQueryParameters& query) {
    std::lock_guard lock(_mutex);
    if (!query.IsQuery()) {
        const JsonValue value = InTransaction("BEGIN", [&] { return GetLocked(DatabasePath::Normalize(query.path)); });
        return value.is_object() ? static_cast<int64_t>(value.size()) : 0;
    }
    return InTransaction("BEGIN", [&] {
        const int64_t size = RangeSize(Select(query));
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
    struct Entry {
        std::string sortKey;
        KeptRecord record;
    };
    std::unordered_map<std::string, Entry> entries;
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
        auto [entry, added] = entries.try_emplace(child, Entry{nullKey, {}});
        // Paths come in order, so each child's leaves reach its record in the order of its own read.
        entry->second.record.Add(rest, select.Text(1));
        if (byKey) {
            if (added) {
                const JsonValue text(child);
                entry->second.sortKey = DatabaseValueOrder::SortKey(&text);
            }
        } else if (rest == ordering.order) {
            const JsonValue value = ParseLeaf(select.Text(1));
            entry->second.sortKey = DatabaseValueOrder::SortKey(&value);
        } else if (rest.size() > ordering.order.size() && rest.starts_with(ordering.order) &&
                   (ordering.order.empty() || rest[ordering.order.size()] == '/')) {
            entry->second.sortKey = objectKey;
        }
    }
    Statement insert(Prepared("INSERT INTO rank_entries (ordering, sort, child, record) VALUES (?1, ?2, ?3, ?4)"));
    for (const auto& [child, entry] : entries) InsertEntry(insert, ordering.id, entry.sortKey, child, entry.record);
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
    KeptRecord record;
    ForEachLeafOfChild(ChildPath(ordering.parent, child), [&](std::string_view relative, std::string_view text) {
        record.Add(relative, text);
        return record.Bytes().has_value();
    });
    Statement insert(Prepared("INSERT INTO rank_entries (ordering, sort, child, record) VALUES (?1, ?2, ?3, ?4)"));
    InsertEntry(insert, ordering.id, *sortKey, child, record);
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
