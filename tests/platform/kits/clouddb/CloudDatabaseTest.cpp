/*
 * Exercises the database client from the caller's side: references and queries start tasks, the
 * runtime is stepped until they finish, and the results are compared. The parameterised tests run
 * the same body against an in-process database and against an HTTP client talking to a local
 * server, so the two must agree on order, writes and refusals. The plain tests below them cover
 * what belongs to one backend: sign-in and an unreachable server over HTTP, latency, scripted
 * failures and file handling when embedded. Nothing completes without stepping, so a test reads a
 * result only after its frames have passed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/io/FileWriter.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/CloudDatabaseServer.h"
#include "platform/kits/clouddb/DatabaseReference.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/kits/clouddb/ServerValue.h"
#include "platform/log/LogCapture.h"
#include "platform/tasks/Tasks.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::CloudDatabaseTest {

using Json = nlohmann::ordered_json;
using testsupport::StepUntil;

namespace {

// The clock of both backends, in milliseconds. It is read whenever the time is asked for, so a
// test can move it between writes. It is not reset between tests: a later one in the same process
// sees the last value set.
int64_t fakeNow = 1700000000000;

// Members are destroyed in reverse order, so the fixture lets go of the database before the server
// it may be talking to, and the runtime goes last.
struct CloudDatabaseTest : ::testing::TestWithParam<const char*> {
    Runtime runtime;
    LogCapture log;
    std::unique_ptr<CloudDatabaseServer> server;
    std::shared_ptr<ICloudDatabase> database;

    void SetUp() override {
        // GetParam gives a C string, so it is wrapped to compare text rather than pointers. A name
        // other than "embedded" takes the HTTP branch.
        if (std::string(GetParam()) == "embedded") {
            EmbeddedCloudDatabase::Options options;
            options.serverTimeMs = [] { return fakeNow; };
            database = std::make_shared<EmbeddedCloudDatabase>(options);
        } else {
            // The server has to exist first, because the client is built from its address. With
            // ":memory:" SQLite keeps the data in memory, so no test inherits another's records.
            server = std::make_unique<CloudDatabaseServer>(":memory:", [] { return fakeNow; }, CloudDatabaseServer::Access::AnySignedIn);
            database = std::make_shared<HttpCloudDatabase>(server->address());
        }
    }

    // Steps the runtime until the task is done, then hands over its value. GetResult throws the
    // task's own failure, so a refused call ends the test at the line that awaited it.
    template <typename T>
    T Await(Task<T> task) {
        // EXPECT rather than ASSERT: the fatal form returns without a value, which a function
        // returning T cannot do.
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // For tasks without a value. GetResult is still called, since it is what turns a failed write
    // into an exception.
    void Await(Task<> task) {
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    DatabaseReference Root() { return DatabaseReference(database); }
    // Runs for both backends to keep the test bodies identical. The HTTP server is opened with
    // AnySignedIn and refuses a write made before this.
    void SignIn() { Await(database->Auth().SignInAnonymouslyAsync()); }
};

// Keeps the snapshot's own order, which is what the ordering tests compare.
std::vector<std::string> ChildKeys(const DataSnapshot& snapshot) {
    std::vector<std::string> keys;
    for (const auto& child : snapshot.Children()) keys.push_back(child.Key());
    return keys;
}

}  // namespace

TEST_P(CloudDatabaseTest, OrderedQueriesBreakTiesByKeyAndKeepBoundsInclusive) {
    SignIn();
    auto players = Root().Child("leaderboard/players");
    // Chosen to tell orders apart: u5 is written before u3 with the same 700, so insertion order
    // would give u5, u3 where key order gives u3, u5. The 650.5 falls between whole numbers, and
    // the lower-case "us" must not match "US".
    const std::vector<std::pair<const char*, Json>> records = {
        {"u5", {{"totalScore", 700}, {"country", "US"}}}, {"u1", {{"totalScore", 500}, {"country", "DE"}}},
        {"u3", {{"totalScore", 700}, {"country", "us"}}}, {"u2", {{"totalScore", 1200}, {"country", "US"}}},
        {"u4", {{"totalScore", 0}, {"country", "US"}}},   {"u6", {{"totalScore", 650.5}, {"country", "FR"}}},
    };
    for (const auto& [key, value] : records) Await(players.Child(key).SetValueAsync(value));

    struct Case {
        const char* name;
        DatabaseQuery query;
        std::vector<std::string> keys;
    };
    // A const base that the cases derive from, so a bound or limit given in one case does not leak
    // into the next.
    const auto byScore = players.OrderByChild("totalScore");
    // Bounds apply before limits. In "window", 0 to 1000 leaves u4, u1, u6, u3, u5 and drops u2
    // with 1200; the last two of those are u3 and u5.
    const Case cases[] = {
        {"all by score", byScore, {"u4", "u1", "u6", "u3", "u5", "u2"}},
        {"last three", byScore.LimitToLast(3), {"u3", "u5", "u2"}},
        {"first two", byScore.LimitToFirst(2), {"u4", "u1"}},
        {"start at is inclusive", byScore.StartAt(700), {"u3", "u5", "u2"}},
        {"higher scores", byScore.StartAt(701), {"u2"}},
        {"end at is inclusive", byScore.EndAt(650.5), {"u4", "u1", "u6"}},
        {"equal scores by key", byScore.EqualTo(700), {"u3", "u5"}},
        {"window", byScore.StartAt(0).EndAt(1000).LimitToLast(2), {"u3", "u5"}},
        {"limit beyond size", byScore.LimitToLast(50), {"u4", "u1", "u6", "u3", "u5", "u2"}},
        {"text compares exactly", players.OrderByChild("country").EqualTo("US"), {"u2", "u4", "u5"}},
        {"nothing matches", byScore.StartAt(5000), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto snapshot = Await(c.query.GetValueAsync());
        EXPECT_EQ(ChildKeys(snapshot), c.keys);
        EXPECT_EQ(snapshot.ChildrenCount(), c.keys.size());
        // A query that matches nothing answers a snapshot that does not exist, not an empty object
        // that does.
        EXPECT_EQ(snapshot.Exists(), !c.keys.empty());
        EXPECT_EQ(snapshot.HasChildren(), !c.keys.empty());
    }
}

TEST_P(CloudDatabaseTest, MixedKindsOrderMissingBoolsNumbersTexts) {
    SignIn();
    auto node = Root().Child("mixed");
    // Both d, which has only "w", and h, which is a bare number, have no "v", so they tie as
    // missing and fall back to key order. After them come false, true, -2, 10, "apple" and
    // "zebra".
    Await(node.SetValueAsync({{"a", {{"v", "zebra"}}},
                              {"b", {{"v", 10}}},
                              {"c", {{"v", true}}},
                              {"d", {{"w", 1}}},
                              {"e", {{"v", false}}},
                              {"f", {{"v", -2}}},
                              {"g", {{"v", "apple"}}},
                              {"h", 5}}));
    auto snapshot = Await(node.OrderByChild("v").GetValueAsync());
    EXPECT_EQ(ChildKeys(snapshot), (std::vector<std::string>{"d", "h", "e", "c", "f", "b", "g", "a"}));
    // A lower bound of 10 cuts by the order across kinds: missing values, bools and -2 fall below
    // it, while texts rank above numbers and stay.
    auto fromTen = Await(node.OrderByChild("v").StartAt(10).GetValueAsync());
    EXPECT_EQ(ChildKeys(fromTen), (std::vector<std::string>{"b", "g", "a"}));
}

TEST_P(CloudDatabaseTest, WritesReplaceMergeAndStampTheServerTime) {
    SignIn();
    auto player = Root().Child("leaderboard/players/p1");
    // Moved before the write, so the stamp can only match if the backend asked the clock at the
    // time of the write.
    fakeNow = 1700000000123;
    Await(player.SetValueAsync({{"username", "Ana"}, {"totalScore", 40}, {"lastUpdated", ServerValue::Timestamp()}}));
    auto first = Await(player.GetValueAsync());
    // ordered_json compares objects entry by entry in sequence, so the expected value is spelled
    // in key order although the write named "username" first.
    EXPECT_EQ(first.Value(), (Json{{"lastUpdated", 1700000000123}, {"totalScore", 40}, {"username", "Ana"}}));
    EXPECT_EQ(ChildKeys(first), (std::vector<std::string>{"lastUpdated", "totalScore", "username"}));
    EXPECT_EQ(first.Key(), "p1");

    // A write replaces the whole child.
    Await(player.SetValueAsync({{"totalScore", 41}}));
    EXPECT_EQ(Await(player.GetValueAsync()).Value(), (Json{{"totalScore", 41}}));

    // An update touches only the named children; null removes one.
    Await(player.UpdateChildrenAsync({{"country", "PT"}, {"totalScore", nullptr}, {"avatar/frame", 3}}));
    // The update started from a totalScore of 41: null removed it, "country" was added, and the
    // key "avatar/frame" was followed as a path, making a nested object.
    EXPECT_EQ(Await(player.GetValueAsync()).Value(), (Json{{"avatar", {{"frame", 3}}}, {"country", "PT"}}));

    // A leaf becomes an object when a child is written under it, and the other way round.
    Await(Root().Child("flag").SetValueAsync(true));
    Await(Root().Child("flag/inner").SetValueAsync(1));
    EXPECT_EQ(Await(Root().Child("flag").GetValueAsync()).Value(), (Json{{"inner", 1}}));
    Await(Root().Child("flag").SetValueAsync(2));
    EXPECT_EQ(Await(Root().Child("flag").GetValueAsync()).Value(), Json(2));
    // Writing the leaf 2 over the object took its child along; a row left behind would still
    // answer here.
    EXPECT_FALSE(Await(Root().Child("flag/inner").GetValueAsync()).Exists());

    // Writing null deletes the node, after which it reads as absent with no children.
    Await(player.SetValueAsync(nullptr));
    auto gone = Await(player.GetValueAsync());
    EXPECT_FALSE(gone.Exists());
    EXPECT_EQ(gone.ChildrenCount(), 0u);
    // Sibling keys that share a prefix are other nodes.
    Await(Root().Child("ab").SetValueAsync(1));
    Await(Root().Child("a").SetValueAsync({{"b", 2}}));
    Await(Root().Child("a").SetValueAsync(nullptr));
    EXPECT_EQ(Await(Root().Child("ab").GetValueAsync()).Value(), Json(1));
}

TEST_P(CloudDatabaseTest, KeysThatCouldEscapeTheirNodeAreRefused) {
    SignIn();
    // Covers dots, the characters $, # and [ ], an empty key between two slashes, and a control
    // character. Child itself throws, before a task exists.
    for (const char* path : {"a/../b", "a.b", "$x", "a#b", "a[0]", "a//b", "tab\tkey"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Root().Child(path), ArgumentException);
    }
    // Here the path is fine and the bad key sits inside the value, so the refusal is read from the
    // task instead of being thrown by the call.
    auto bad = Root().Child("ok").SetValueAsync({{"inner.key", 1}});
    runtime.Step();
    EXPECT_THROW(bad.GetResult(), ArgumentException);
    // The refused write must leave nothing behind.
    EXPECT_FALSE(Await(Root().Child("ok").GetValueAsync()).Exists());
}

// Runs each TEST_P above once per name; SetUp turns the name into a backend.
INSTANTIATE_TEST_SUITE_P(Backends, CloudDatabaseTest, ::testing::Values("embedded", "http"));

TEST(CloudDatabase, SignInIsNeededForWritesOverHttp) {
    Runtime runtime;
    LogCapture log;
    CloudDatabaseServer server(":memory:", nullptr, CloudDatabaseServer::Access::AnySignedIn);
    auto database = std::make_shared<HttpCloudDatabase>(server.address());
    auto write = DatabaseReference(database, "x").SetValueAsync(1);
    ASSERT_TRUE(StepUntil(runtime, [&] { return write.IsCompleted(); }));
    // Caught by hand because EXPECT_THROW checks only the type, and the error code and message
    // matter here too.
    try {
        write.GetResult();
        ADD_FAILURE() << "an unsigned write went through";
    } catch (const CloudDatabaseException& e) {
        EXPECT_EQ(e.Error(), CloudDatabaseError::PermissionDenied);
        EXPECT_EQ(e.Message(), "Permission denied");
    }
    EXPECT_FALSE(database->Auth().CurrentUser().has_value());
    auto signIn = database->Auth().SignInAnonymouslyAsync();
    ASSERT_TRUE(StepUntil(runtime, [&] { return signIn.IsCompleted(); }));
    EXPECT_TRUE(database->Auth().CurrentUser()->isAnonymous);
    // The same client object is used again, so the write succeeds on the sign-in it now holds.
    auto again = DatabaseReference(database, "x").SetValueAsync(1);
    ASSERT_TRUE(StepUntil(runtime, [&] { return again.IsCompleted(); }));
    EXPECT_NO_THROW(again.GetResult());
    // Looks into the server's store directly, so the check does not depend on the client's own
    // reading.
    EXPECT_EQ(server.store().Get("x"), Json(1));

    // From here the client's address has nobody behind it. The read must still complete, with
    // Unavailable, rather than leave its task pending.
    server.server().Stop();
    auto unreachable = DatabaseReference(database, "x").GetValueAsync();
    ASSERT_TRUE(StepUntil(runtime, [&] { return unreachable.IsCompleted(); }));
    try {
        unreachable.GetResult();
        ADD_FAILURE() << "a read of a stopped server succeeded";
    } catch (const CloudDatabaseException& e) {
        EXPECT_EQ(e.Error(), CloudDatabaseError::Unavailable);
    }
}

TEST(CloudDatabase, TheEmbeddedDatabaseKeepsItsFileAndScriptsFailures) {
    Runtime runtime;
    TempFolder folder;
    EmbeddedCloudDatabase::Options options;
    options.file = (folder.Path() / "cloud.sqlite").string();
    // An answer is due on the second step after its call, which the checks around each Step below
    // count out.
    options.latencyFrames = 2;
    {
        auto database = std::make_shared<EmbeddedCloudDatabase>(options);
        EXPECT_FALSE(database->CurrentUser());
        auto signIn = database->SignInAnonymouslyAsync();
        runtime.Step();
        EXPECT_FALSE(signIn.IsCompleted());
        runtime.Step();
        ASSERT_TRUE(signIn.IsCompleted());
        EXPECT_EQ(database->CurrentUser()->userId, "local-anonymous-user");

        // Scripts one failure for the next Set only: the write to scores/a uses it up, and
        // scores/b, started in the same frame, goes through.
        database->FailNext(EmbeddedCloudDatabase::Operation::Set, "disk on fire");
        auto failed = DatabaseReference(database, "scores/a").SetValueAsync(9);
        auto stored = DatabaseReference(database, "scores/b").SetValueAsync(8);
        runtime.Step();
        runtime.Step();
        EXPECT_THROW(failed.GetResult(), CloudDatabaseException);
        EXPECT_NO_THROW(stored.GetResult());
        // The record of calls keeps their order and includes the one that was made to fail. SignIn
        // has no path, hence the empty text.
        EXPECT_EQ(database->calls(), (std::vector<EmbeddedCloudDatabase::Call>{{EmbeddedCloudDatabase::Operation::SignIn, ""},
                                                                              {EmbeddedCloudDatabase::Operation::Set, "scores/a"},
                                                                              {EmbeddedCloudDatabase::Operation::Set, "scores/b"}}));
    }
    // The first database left its scope above, so this one has only the file to go by. Finding
    // just "b" shows that the scripted failure wrote nothing.
    auto reopened = std::make_shared<EmbeddedCloudDatabase>(options);
    EXPECT_EQ(reopened->store().Get("scores"), (Json{{"b", 8}}));
}

// The file is opened on the database's own thread: a file that cannot be opened costs each call
// its answer, at the frame the answer was due, and never the caller's frame or the process.
TEST(CloudDatabase, AnEmbeddedFileThatCannotOpenFailsEachCallInTurn) {
    Runtime runtime;
    TempFolder folder;
    EmbeddedCloudDatabase::Options options;
    // The folder "missing" is never created, and SQLite creates a file but not the folders leading
    // to it.
    options.file = (folder.Path() / "missing" / "cloud.sqlite").string();
    options.latencyFrames = 2;
    auto database = std::make_shared<EmbeddedCloudDatabase>(options);
    auto write = DatabaseReference(database, "scores/a").SetValueAsync(9);
    auto read = DatabaseReference(database, "scores").GetValueAsync();
    runtime.Step();
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_FALSE(read.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(write.IsCompleted());
    ASSERT_TRUE(read.IsCompleted());
    // A write and a read must fail alike, so both exceptions go through the same checks.
    for (auto failure : {write.Exception(), read.Exception()}) {
        try {
            std::rethrow_exception(failure);
        } catch (const CloudDatabaseException& e) {
            EXPECT_EQ(e.Error(), CloudDatabaseError::Unavailable);
            EXPECT_NE(e.Message().find("could not open"), std::string::npos) << e.Message();
        } catch (...) {
            ADD_FAILURE() << "another failure than the opening's";
        }
    }
    // Asking for the store has no task to carry the failure, so it throws to the caller.
    EXPECT_THROW(database->store(), CloudDatabaseException);
}

// A store file that is not a database (random bytes, or a damaged one) is kept aside, said once,
// and a new store starts: the leaderboard keeps working rather than silently having no store.
TEST(CloudDatabase, AnEmbeddedFileThatDoesNotReadIsKeptAsideAndANewStoreStarts) {
    Runtime runtime;
    LogCapture log;
    TempFolder folder;
    EmbeddedCloudDatabase::Options options;
    options.file = (folder.Path() / "cloud.sqlite").string();
    std::string junk(8192, '\0');
    // A fixed formula gives the same bytes on each run. The first is 0, where an SQLite file
    // begins with the letter S, so the header cannot match.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 2654435761u) >> 13);
    folder.Write("cloud.sqlite", junk);
    auto database = std::make_shared<EmbeddedCloudDatabase>(options);
    auto write = DatabaseReference(database, "scores/a").SetValueAsync(9);
    ASSERT_TRUE(StepUntil(runtime, [&] { return write.IsCompleted(); }));
    EXPECT_NO_THROW(write.GetResult());
    EXPECT_EQ(database->store().Get("scores"), (Json{{"a", 9}}));
    std::ifstream kept(folder / "cloud.sqlite.unreadable", std::ios::binary);
    // The old file must survive byte for byte under its new name.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);
    // Counts warnings holding both phrases; exactly one is wanted, so neither silence nor a repeat
    // passes.
    int told = 0;
    for (const auto& line : log.Conditions(LogType::Warning))
        if (line.find("cloud.sqlite does not read") != std::string::npos &&
            line.find("kept as cloud.sqlite.unreadable, a new store started") != std::string::npos)
            ++told;
    EXPECT_EQ(told, 1);
}


TEST(CloudDatabase, ADeviceSignsInAsItsAccountAgainAndTheServerKeepsNoRefreshTokenInTheClear) {
    Runtime runtime;
    LogCapture log;
    TempFolder folder;
    const auto serverFile = folder / "server.sqlite";
    const auto accountFile = folder / "database-account.json";
    std::string firstUid;
    {
        CloudDatabaseServer server(serverFile.string(), nullptr, CloudDatabaseServer::Access::AnySignedIn);
        // Each round builds a new client, as a restarted device would. Only the account file and
        // the running server carry over, so an equal uid must come from them.
        for (int start = 0; start < 2; ++start) {
            auto database = std::make_shared<HttpCloudDatabase>(server.address(), 10, HttpCloudDatabase::defaultMaxAnswerBytes, accountFile);
            auto signIn = database->Auth().SignInAnonymouslyAsync();
            ASSERT_TRUE(StepUntil(runtime, [&] { return signIn.IsCompleted(); }));
            signIn.GetResult();
            // The account file is written through the shared writer; flushing makes sure it is on
            // disk before the next client, or the check below, reads it.
            FileWriter::Shared().Flush();
            const std::string uid = database->Auth().CurrentUser()->userId;
            if (start == 0) firstUid = uid;
            EXPECT_EQ(uid, firstUid) << "a later start of the device signs in as its account";
        }
    }
    std::ifstream account(accountFile, std::ios::binary);
    const Json kept = Json::parse(std::string(std::istreambuf_iterator<char>(account), {}));
    const std::string refreshToken = kept.at("refreshToken").get<std::string>();
    // Searching for an empty text finds it at position 0, which would make the last check
    // meaningless.
    ASSERT_FALSE(refreshToken.empty());
    // The store journals ahead of its file: both make what is kept.
    std::string bytes;
    // The server has left its scope by now. If the "-wal" file is gone, its stream simply adds no
    // bytes.
    for (const auto& file : {serverFile, std::filesystem::path(serverFile.string() + "-wal")}) {
        std::ifstream store(file, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(store), {});
    }
    // Without this, files that could not be read would let the search below pass on nothing.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(refreshToken), std::string::npos) << "the server's files hold the refresh token itself";
}

}  // namespace quorvex::tests::CloudDatabaseTest
