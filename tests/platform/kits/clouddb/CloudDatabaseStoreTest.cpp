#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <sqlite3.h>

#include "platform/kits/clouddb/CloudDatabaseStore.h"
#include "platform/kits/clouddb/DatabaseValueOrder.h"

#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::CloudDatabaseStoreTest {

using Json = nlohmann::ordered_json;

int Sign(int value) { return (value > 0) - (value < 0); }

// The children of a node in query order, found the slow way: the whole node, sorted and cut.
std::vector<std::string> ExpectedKeys(CloudDatabaseStore& store, const DatabaseQueryParameters& query) {
    const Json node = store.Get(query.path);
    if (!node.is_object()) return {};
    struct Entry {
        std::string key;
        Json ordered;
        bool present;
    };
    std::vector<Entry> entries;
    for (const auto& [key, child] : node.items()) {
        Entry entry{key, Json(key), true};
        if (query.orderByChild) {
            const Json* at = &child;
            for (size_t start = 0; at && start <= query.orderByChild->size();) {
                const size_t slash = std::min(query.orderByChild->find('/', start), query.orderByChild->size());
                const std::string part = query.orderByChild->substr(start, slash - start);
                at = at->is_object() && at->contains(part) ? &(*at)[part] : nullptr;
                start = slash + 1;
            }
            entry.present = at != nullptr;
            if (at) entry.ordered = *at;
        }
        entries.push_back(std::move(entry));
    }
    auto ordered = [](const Entry& e) { return e.present ? &e.ordered : nullptr; };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = DatabaseValueOrder::Compare(ordered(a), ordered(b));
        return c != 0 ? c < 0 : a.key < b.key;
    });
    std::erase_if(entries, [&](const Entry& e) {
        return (query.startAt && DatabaseValueOrder::Compare(ordered(e), &*query.startAt) < 0) ||
               (query.endAt && DatabaseValueOrder::Compare(ordered(e), &*query.endAt) > 0);
    });
    std::vector<std::string> keys;
    for (const Entry& e : entries) keys.push_back(e.key);
    if (query.limitToFirst && keys.size() > static_cast<size_t>(*query.limitToFirst)) keys.resize(static_cast<size_t>(*query.limitToFirst));
    if (query.limitToLast && keys.size() > static_cast<size_t>(*query.limitToLast))
        keys.erase(keys.begin(), keys.end() - *query.limitToLast);
    return keys;
}

std::vector<std::string> KeysOf(const DataSnapshot& snapshot) {
    std::vector<std::string> keys;
    for (const DataSnapshot& child : snapshot.Children()) keys.push_back(child.Key());
    return keys;
}

std::vector<DatabaseQueryParameters> Queries() {
    auto query = [](std::optional<std::string> order, std::optional<Json> start, std::optional<Json> end, std::optional<int32_t> first,
                    std::optional<int32_t> last) {
        return DatabaseQueryParameters{"board/players", std::move(order), std::move(start), std::move(end), first, last};
    };
    return {
        query("score", {}, {}, {}, 5),
        query("score", {}, {}, 4, {}),
        query("score", 20, {}, {}, {}),
        query("score", {}, 20, {}, 3),
        query("score", 10, 10, {}, {}),
        query("score", nullptr, false, {}, {}),
        query("score", "", {}, {}, {}),
        query("nested/rank", {}, {}, {}, 6),
        query("country", "DE", "DE", 2, {}),
        query({}, "p3", "p7", {}, {}),
        query({}, {}, {}, {}, 2),
    };
}

// Every ordered answer, its children's values and count stay the slow sort's through writes of one record, of a child of
// a record, of whole subtrees above the indexed node, and of leaves that turn nodes over.
TEST(CloudDatabaseStore, IndexedQueriesStayTheFullSortsThroughEveryKindOfWrite) {
    TempFolder folder;
    const std::string file = (folder.Path() / "store.sqlite").string();
    std::mt19937 random(7);
    const std::vector<Json> scores = {10, 20, 20.0, 10.5, -3, "x", "", true, false, nullptr, Json::object({{"deep", 1}})};
    auto record = [&](int i) {
        Json value{{"score", scores[random() % scores.size()]}, {"country", i % 3 == 0 ? "DE" : "US"}};
        if (random() % 2) value["nested"] = {{"rank", static_cast<int>(random() % 5)}};
        return value;
    };
    auto check = [&](CloudDatabaseStore& store, int step) {
        for (const auto& query : Queries()) {
            SCOPED_TRACE("step " + std::to_string(step) + " order " + query.orderByChild.value_or("(key)"));
            const auto expected = ExpectedKeys(store, query);
            const DataSnapshot answer = store.Read(query);
            EXPECT_EQ(KeysOf(answer), expected);
            // Each child comes whole, as a read of its own path gives it.
            for (const DataSnapshot& child : answer.Children())
                EXPECT_EQ(child.Value(), store.Get(query.path + "/" + child.Key())) << child.Key();
            EXPECT_EQ(store.Count(query), static_cast<int64_t>(expected.size()));
        }
    };
    {
        CloudDatabaseStore store(file);
        check(store, -1);  // built over nothing
        for (int step = 0; step < 60; ++step) {
            const std::string id = "p" + std::to_string(random() % 12);
            switch (step % 6) {
                case 0: store.Set("board/players/" + id, record(step)); break;
                case 1: store.Set("board/players/" + id + "/score", scores[random() % scores.size()]); break;
                case 2: store.Update("board/players", {{id, record(step)}, {id + "x/score", 4}}); break;
                case 3: store.Set("board/players/" + id, random() % 2 ? Json(nullptr) : Json(5)); break;
                case 4: store.Set("board/players/" + id + "/nested/rank/inner", 1); break;
                default:
                    if (step == 35) store.Set("board", {{"players", {{"p1", {{"score", 1}}}, {"p2", {{"score", 0}}}}}});
                    if (step == 47) store.Set("board/players", "a leaf");
                    if (step == 53) store.Set("", {{"board", {{"players", {{"p9", {{"score", 2}}}}}}}});
                    break;
            }
            check(store, step);
        }
    }
    // The index lives in the file: reopened, the store answers and keeps it up to date.
    CloudDatabaseStore reopened(file);
    reopened.Set("board/players/p4", {{"score", 99}});
    check(reopened, 100);
    EXPECT_EQ(KeysOf(reopened.Read({"board/players", "score", 99, 99, {}, {}})), std::vector<std::string>{"p4"});
}

// An index entry keeps its child's leaves unless the child is large, when the child is read from
// its rows: either way every ordered read answers the slow sort's children, whole, as records
// grow past what an entry keeps and shrink back, turn into leaves and lose their ordered value.
TEST(CloudDatabaseStore, OrderedReadsAnswerKeptAndLargeChildrenAlike) {
    CloudDatabaseStore store;
    const std::string large(5000, 'x');
    Json many = Json::object();
    for (int i = 0; i < 300; ++i) many["leaf" + std::to_string(i)] = i;
    store.Set("board", {{"a", {{"score", 2}, {"name", "a \"quoted\""}}},
                        {"a b", {{"score", 2}, {"deep", {{"x", {{"y", 1}}}}}}},
                        {"a-b", 7},
                        {"big", {{"score", 1}, {"text", large}}},
                        {"many", {{"score", 3}, {"leaves", many}, {"deep", {{"x", {{"y", 0}}}}}}},
                        {"none", {{"name", "no score"}}},
                        {"c", {{"score", 2.0}, {"n", 18446744073709551615u}}}});
    auto query = [](std::optional<std::string> order, std::optional<Json> start, std::optional<Json> end,
                    std::optional<int32_t> first, std::optional<int32_t> last) {
        return DatabaseQueryParameters{"board", std::move(order), std::move(start), std::move(end), first, last};
    };
    const std::vector<std::pair<const char*, DatabaseQueryParameters>> queries = {
        {"all by score", query("score", {}, {}, {}, {})},
        {"last three by score", query("score", {}, {}, {}, 3)},
        {"first two by score", query("score", {}, {}, 2, {})},
        // Past the range's end, where cutting both from the whole range is cutting one after the other.
        {"first nine and last four", query("score", {}, {}, 9, 4)},
        {"ties at 2", query("score", 2, 2, {}, {})},
        {"from 1, last four", query("score", 1, {}, {}, 4)},
        {"by a nested value", query("deep/x/y", {}, {}, {}, 3)},
        {"by key, last two", query({}, {}, {}, {}, 2)},
    };
    auto check = [&](const char* step) {
        for (const auto& [name, q] : queries) {
            SCOPED_TRACE(std::string(step) + ": " + name);
            const DataSnapshot answer = store.Read(q);
            EXPECT_EQ(KeysOf(answer), ExpectedKeys(store, q));
            for (const DataSnapshot& child : answer.Children()) {
                const Json whole = store.Get("board/" + child.Key());
                EXPECT_EQ(child.Value(), whole) << child.Key();
                EXPECT_EQ(child.Value().dump(), whole.dump()) << child.Key();
            }
        }
    };
    check("built");
    store.Set("board/a/text", large);  // grows past what an entry keeps
    store.Set("board/big/text", "short now");
    check("grown and shrunk");
    store.Set("board/a/text", nullptr);
    store.Update("board", {{"big", 4}, {"many/leaves", nullptr}, {"none/score", 5}});
    check("back, a leaf, fewer leaves and a new score");
}

// A kept record that does not read as one (a damaged file) gives way to the child's rows.
TEST(CloudDatabaseStore, AKeptRecordThatDoesNotReadGivesWayToTheRows) {
    TempFolder folder;
    const std::string file = (folder.Path() / "store.sqlite").string();
    const DatabaseQueryParameters query{"board", "score", {}, {}, {}, 5};
    const std::vector<std::string> keys = {"p0", "p1", "p2", "p3", "p4"};
    {
        CloudDatabaseStore store(file);
        for (size_t i = 0; i < keys.size(); ++i) store.Set("board/" + keys[i], {{"score", i}, {"name", keys[i]}});
        ASSERT_EQ(KeysOf(store.Read(query)), keys);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // No ending, a path with no text, an own leaf after other leaves, nothing, and a leaf that is no
    // JSON.
    const char* damage =
        "UPDATE rank_entries SET record = x'6e616d65' WHERE child = 'p0';"
        "UPDATE rank_entries SET record = x'6e616d6500' WHERE child = 'p1';"
        "UPDATE rank_entries SET record = x'6e616d65003100003200' WHERE child = 'p2';"
        "UPDATE rank_entries SET record = zeroblob(0) WHERE child = 'p3';"
        "UPDATE rank_entries SET record = x'6e616d65007b00' WHERE child = 'p4';";
    ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_total_changes(db), 5);
    sqlite3_close(db);

    CloudDatabaseStore store(file);
    const DataSnapshot answer = store.Read(query);
    ASSERT_EQ(KeysOf(answer), keys);
    for (const DataSnapshot& child : answer.Children())
        EXPECT_EQ(child.Value(), store.Get("board/" + child.Key())) << child.Key();
}

// A file with an earlier layout of the index keeps its tree and drops the old index, whose
// entries are rebuilt into the new one at the next ordered query: the layout that named its node
// and order in every entry, and the one whose entries kept no record.
TEST(CloudDatabaseStore, AFileWithAnEarlierIndexLayoutAnswersFromTheNewOne) {
    struct Layout {
        const char* name;
        const char* sql;
    };
    const std::vector<Layout> layouts = {
        {"named entries",
         "CREATE TABLE ordered_children (parent TEXT NOT NULL, ordering TEXT NOT NULL, sort BLOB NOT NULL, child TEXT "
         "NOT NULL, PRIMARY KEY (parent, ordering, sort, child)) WITHOUT ROWID;"
         "CREATE TABLE orderings (parent TEXT NOT NULL, ordering TEXT NOT NULL, PRIMARY KEY (parent, ordering)) "
         "WITHOUT "
         "ROWID;"
         "INSERT INTO orderings VALUES ('board/players', 'score');"
         "INSERT INTO ordered_children VALUES ('board/players', 'score', x'00', 'gone');"},
        {"entries without records",
         "DROP TABLE rank_entries;"
         "CREATE TABLE rank_entries (ordering INTEGER NOT NULL, sort BLOB NOT NULL, child TEXT NOT NULL, PRIMARY KEY "
         "(ordering, sort, child)) WITHOUT ROWID;"
         "CREATE UNIQUE INDEX rank_entries_by_child ON rank_entries (ordering, child);"
         "INSERT INTO rank_orderings (id, parent, ordering) VALUES (1, 'board/players', 'score');"
         "INSERT INTO rank_entries VALUES (1, x'00', 'gone');"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TempFolder folder;
        const std::string file = (folder.Path() / "store.sqlite").string();
        {
            CloudDatabaseStore store(file);
            for (int i = 0; i < 5; ++i) store.Set("board/players/p" + std::to_string(i), {{"score", (i * 3) % 5}});
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, layout.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        CloudDatabaseStore store(file);
        const DatabaseQueryParameters query{"board/players", "score", {}, {}, {}, 3};
        const DataSnapshot answer = store.Read(query);
        EXPECT_EQ(KeysOf(answer), ExpectedKeys(store, query));
        for (const DataSnapshot& child : answer.Children())
            EXPECT_EQ(child.Value(), store.Get("board/players/" + child.Key())) << child.Key();
        EXPECT_EQ(store.Count(query), 3);
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const auto number = [&](const char* sql) {
            int value = -1;
            sqlite3_exec(
                db, sql,
                [](void* out, int, char** values, char**) {
                    *static_cast<int*>(out) = std::atoi(values[0]);
                    return 0;
                },
                &value, nullptr);
            return value;
        };
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('ordered_children', 'orderings')"), 0);
        EXPECT_EQ(number("SELECT COUNT(*) FROM rank_entries WHERE record IS NOT NULL"), 5);
        sqlite3_close(db);
    }
}

// The index orders by bytes of SortKey: they must order exactly as Compare does, equal values
// alike, across kinds and at the ends of every number type.
TEST(CloudDatabaseStore, SortKeysOrderAsValuesCompare) {
    const std::vector<Json> values = {
        nullptr, false, true, -std::numeric_limits<double>::max(), std::numeric_limits<int64_t>::min(), -9007199254740993LL,
        -9007199254740992.0, -5, -0.5, -0.0, 0, 0u, 1e-300, 0.5, 1, 1.0, 2, 9007199254740992.0, 9007199254740993LL,
        std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max(), 1e300, "", "A", "a", "a b", "ab", "b",
        "\xc3\xa9", Json::object({{"k", 1}}), Json::array({1}),
    };
    for (const Json& a : values) {
        for (const Json& b : values) {
            SCOPED_TRACE(a.dump() + " against " + b.dump());
            const int order = Sign(DatabaseValueOrder::Compare(&a, &b));
            const int bytes = Sign(DatabaseValueOrder::SortKey(&a).compare(DatabaseValueOrder::SortKey(&b)));
            EXPECT_EQ(bytes, order);
        }
        EXPECT_LT(DatabaseValueOrder::LowestKey(), DatabaseValueOrder::SortKey(&a));
        EXPECT_GT(DatabaseValueOrder::HighestKey(), DatabaseValueOrder::SortKey(&a));
    }
    EXPECT_EQ(DatabaseValueOrder::SortKey(nullptr), DatabaseValueOrder::SortKey(&values[0]));
}

// Whole nodes come back as they went in, their keys in byte order whatever the paths' order.
TEST(CloudDatabaseStore, NodesComeBackWholeWithKeysInOrder) {
    CloudDatabaseStore store;
    const Json node = {{"b", 1},       {"a-b", {{"z", "text \"quoted\" \\ here"}, {"y", -12}}}, {"a", {{"x", 18446744073709551615u}}},
                       {"a b", 2.5},   {"c", {{"d", {{"e", true}}}}},                           {"n", -0.0}};
    store.Set("root/node", node);
    const Json back = store.Get("root/node");
    std::vector<std::string> keys;
    for (const auto& [key, child] : back.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "a b", "a-b", "b", "c", "n"}));
    EXPECT_EQ(nlohmann::json::parse(back.dump()), nlohmann::json::parse(node.dump()));
    EXPECT_TRUE(back["a"]["x"].is_number_unsigned());
    EXPECT_TRUE(back["a-b"]["y"].is_number_integer());
    EXPECT_EQ(store.Get("root/node/a-b/z"), Json("text \"quoted\" \\ here"));
}

// A query's records come back exactly as written, each on its own: children whose keys extend
// another's with a byte below "/" share its range of paths, and one record's leaves must not
// reach the next one read.
TEST(CloudDatabaseStore, AnOrderedReadOfManyRecordsAnswersEachAsWritten) {
    CloudDatabaseStore store;
    Json written = Json::object();
    const std::vector<std::string> keys = {"a", "a b", "a-b", "a.c", "ab", "b", "c", "c!", "d"};
    for (size_t i = 0; i < keys.size(); ++i) {
        Json record{{"score", static_cast<int>(i % 3)}, {"name", keys[i] + " \"quoted\""}};
        if (i % 2 == 0) record["deep"] = {{"level", {{"value", static_cast<int>(i)}, {"flag", i % 4 == 0}}}};
        if (i == 4) record = 7;  // a leaf child orders as a number below its siblings' missing score
        written[keys[i]] = record;
        store.Set("board/" + keys[i], record);
    }
    struct Case {
        const char* name;
        std::optional<int32_t> first;
        std::optional<int32_t> last;
        std::vector<std::string> keys;
    };
    // The leaf first (no score), then scores 0, 1 and 2, ties by key.
    const std::vector<Case> cases = {
        {"all", {}, {}, {"ab", "a", "a.c", "c", "a b", "c!", "a-b", "b", "d"}},
        {"last four", {}, 4, {"c!", "a-b", "b", "d"}},
        {"first three", 3, {}, {"ab", "a", "a.c"}},
        // Both limits cut the whole range, one from each end.
        {"first seven and last four", 7, 4, {"c!", "a-b"}},
        {"first two and last five", 2, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataSnapshot answer = store.Read({"board", "score", {}, {}, c.first, c.last});
        ASSERT_EQ(KeysOf(answer), c.keys);
        for (const DataSnapshot& child : answer.Children()) {
            EXPECT_EQ(nlohmann::json::parse(child.Value().dump()), nlohmann::json::parse(written[child.Key()].dump()))
                << child.Key();
        }
    }
}

}  // namespace quorvex::tests::CloudDatabaseStoreTest
