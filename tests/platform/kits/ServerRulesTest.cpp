// The loopback servers hold clients to a deployment's rules: no client writes another's record or
// save, nothing outside the game's own records is written, the secret is checked and never handed
// back, and no body or value is larger or deeper than the service takes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/clouddb/CloudDatabaseServer.h"
#include "platform/kits/cloudstorage/CloudStorageServer.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/kits/cloudstorage/StorageRules.h"
#include "platform/kits/remoteconfig/RemoteConfigServer.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"
#include "support/RawHttpClient.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::ServerRulesTest {

using Json = nlohmann::ordered_json;

namespace {

// Gives each test a fresh temporary folder, and a runtime that has to be stepped for requests to
// complete. The servers are created in the tests themselves, so they are gone before these members
// are destroyed.
struct ServerRules : ::testing::Test {
    Runtime runtime;
    LogCapture log;
    TempFolder folder;

    // Sends the request as any client could, and gives the status and body.
    std::pair<int64_t, std::string> Send(WebRequest request, std::vector<std::pair<std::string, std::string>> headers = {}) {
        for (auto& [name, value] : headers) request.SetRequestHeader(name, value);
        request.SetDownloadHandler(true);
        auto sent = request.SendWebRequest();
        // The request is a local object, so it must be finished before this function returns. Its
        // status and body are read only afterwards.
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return sent.IsCompleted(); }));
        return {request.responseCode(), request.bodyText()};
    }
};

// What a signed-in client holds. The authorization is the complete header value, "Bearer "
// followed by the token, so that it can be sent as it is.
struct Client {
    std::string uid;
    std::string authorization;
};

// Asks the server for a new anonymous identity. The status check does not stop the test, so an
// answer that is not JSON shows up as an exception from the parse below.
Client SignIn(ServerRules& test, CloudDatabaseServer& server) {
    const auto [status, body] = test.Send(WebRequest::Post(server.address() + "/auth/anonymous", std::string_view(), "application/json"));
    EXPECT_EQ(status, 200);
    const Json answer = Json::parse(body);
    return {answer["uid"], "Bearer " + answer["token"].get<std::string>()};
}

TEST_F(ServerRules, TheDatabaseLetsAClientWriteOnlyItsOwnRecordWithTheGamesFields) {
    CloudDatabaseServer server;
    const Client first = SignIn(*this, server);
    const Client second = SignIn(*this, server);
    EXPECT_NE(first.uid, second.uid);
    // The lastUpdated field is an object asking for the server's time, not a number, and the field
    // checks must let it through.
    const std::string record = R"({"username": "Ana", "totalScore": 40, "avatarId": 1, "frameId": 2, "country": "DE", "lastUpdated": {".sv": "timestamp"}})";
    const auto put = [&](const Client& client, const std::string& path, const std::string& body) {
        return Send(WebRequest::Put(server.address() + "/db/" + path, body), {{"Authorization", client.authorization}}).first;
    };
    const auto post = [&](const Client& client, const std::string& path, const std::string& body) {
        return Send(WebRequest::Post(server.address() + "/db/" + path, body, "application/json"), {{"Authorization", client.authorization}}).first;
    };
    // This write makes p1 belong to the first client, and the 401 answers below depend on that.
    // The repeated write shows that ownership does not stop the owner from updating.
    ASSERT_EQ(put(first, "leaderboard/players/p1", record), 200);
    EXPECT_EQ(put(first, "leaderboard/players/p1", record), 200);

    struct Attempt {
        const char* what;
        int64_t status;
        int64_t sent;
    };
    // Builds empty arrays inside each other, so that nested(3) gives [[[]]].
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The requests are sent while this list is being filled, from top to bottom, and judged
    // afterwards. 401 means the wrong identity or none, 403 a path or content outside the rules,
    // 400 too deep a value and 413 too large a body. 4294967296 is 2^32, and the object around
    // nested(maxDepth) adds the one level that takes it over the limit.
    const Attempt attempts[] = {
        {"another's record", 401, put(second, "leaderboard/players/p1", R"({"username": "Mallory", "totalScore": 99999})")},
        {"another's record by update", 401, post(second, "leaderboard/players/p1", R"({"totalScore": 99999})")},
        {"the whole database", 403, put(second, "", "null")},
        {"every record at once", 403, put(second, "leaderboard/players", R"({"p1": {"totalScore": 1}})")},
        {"every record by update", 403, post(second, "leaderboard", R"({"players/p1/totalScore": 1})")},
        {"the owners' list", 403, put(second, "leaderboard/owners/p1", '"' + second.uid + '"')},
        {"a path of its own", 403, put(second, "notes/x", "1")},
        {"a field the game does not write", 403, put(second, "leaderboard/players/p2", R"({"username": "B", "admin": true})")},
        {"a field of the wrong kind", 403, put(second, "leaderboard/players/p2", R"({"totalScore": "lots"})")},
        {"a score past 32 bits", 403, put(second, "leaderboard/players/p2", R"({"totalScore": 4294967296})")},
        {"a value nested 5000 deep", 400, put(second, "leaderboard/players/p2", nested(5000))},
        {"a value deeper than a record", 400, put(second, "leaderboard/players/p2", R"({"username": )" + nested(CloudDatabaseServer::maxDepth) + "}")},
        {"a body past the size cap", 413, put(second, "leaderboard/players/p2", R"({"username": ")" + std::string(CloudDatabaseServer::maxBodyBytes, 'x') + "\"}")},
        {"no token", 401, Send(WebRequest::Put(server.address() + "/db/leaderboard/players/p3", std::string_view("{}"))).first},
    };
    for (const Attempt& attempt : attempts) EXPECT_EQ(attempt.sent, attempt.status) << attempt.what;
    // A refused write must leave no trace, so the stored values are compared as well as the
    // statuses.
    EXPECT_EQ(server.store().Get("leaderboard/players/p1")["username"], "Ana");
    EXPECT_EQ(server.store().Get("leaderboard/players/p1")["totalScore"], 40);
    EXPECT_FALSE(server.store().Get("leaderboard/players").contains("p2"));

    // The same client may write p2 once the content is right, which shows that the refusals above
    // were about the content and not about the client or the path.
    EXPECT_EQ(put(second, "leaderboard/players/p2", R"({"username": "Bo", "totalScore": 7})"), 200);
    // Sent without a token, so reading the board needs no sign-in. The limit of 2 covers both
    // records stored by now.
    const auto [status, body] = Send(WebRequest::Get(server.address() + "/db/leaderboard/players?orderBy=totalScore&limitToLast=2"));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(Json::parse(body)["children"].size(), 2u);
}

TEST_F(ServerRules, TheStorageChecksTheSecretNeverHandsItBackAndKeepsNamesInTheBucket) {
    // The last argument is the size cap in bytes, which the object of 2048 bytes below exceeds.
    CloudStorageServer server(folder.Path() / "bucket", "s3cret", 1024);
    // Ties the token to the user id g-1, which is also the name of the folder this user may write
    // to.
    server.AddUser("token-1", "g-1");
    const std::string url = server.address() + "/o/FileSavesV2/g-1";
    const std::pair<std::string, std::string> signedIn{"Authorization", "Bearer token-1"};
    // The metadata header carries percent-encoded JSON. For the secret "guess" it decodes to
    // {"app_secret":"guess"}.
    const auto metadata = [&](const std::string& secret) {
        return std::vector<std::pair<std::string, std::string>>{{"X-Object-Metadata", "%7B%22app_secret%22%3A%22" + secret + "%22%7D"}, signedIn};
    };
    // Stores the object that the forged writes below try to replace.
    ASSERT_EQ(Send(WebRequest::Put(url, std::string_view("save")), metadata("s3cret")).first, 200);

    struct Attempt {
        const char* what;
        int64_t status;
        int64_t sent;
    };
    // The order of the checks shows in the answers. The oversized object goes to g-2, which is not
    // this user's folder, and still gets 413, so size comes before ownership. The reads with
    // encoded parts carry no token and still get 400, so a bad name is refused before sign-in is
    // looked at.
    const Attempt attempts[] = {
        {"no secret", 403, Send(WebRequest::Put(url, std::string_view("forged")), {signedIn}).first},
        {"a wrong secret", 403, Send(WebRequest::Put(url, std::string_view("forged")), metadata("guess")).first},
        {"an object past the size cap", 413, Send(WebRequest::Put(server.address() + "/o/FileSavesV2/g-2", std::string(2048, 'x')), metadata("s3cret")).first},
        {"an encoded slash", 400, Send(WebRequest::Put(server.address() + "/o/FileSavesV2%2F..%2F..%2Fescape", std::string_view("x")), metadata("s3cret")).first},
        {"an encoded dot part", 400, Send(WebRequest::Get(server.address() + "/o/FileSavesV2/%2E%2E/x")).first},
        // The transport folds the dots away before sending, which leaves no route.
        {"a parent part", 404, Send(WebRequest::Get(server.address() + "/o/FileSavesV2/../../x")).first},
        {"an encoded backslash", 400, Send(WebRequest::Get(server.address() + "/o/FileSavesV2%5C..%5Cx")).first},
    };
    for (const Attempt& attempt : attempts) EXPECT_EQ(attempt.sent, attempt.status) << attempt.what;

    auto read = WebRequest::Get(url);
    read.SetRequestHeader(signedIn.first, signedIn.second);
    read.SetDownloadHandler(true);
    auto sent = read.SendWebRequest();
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return sent.IsCompleted(); }));
    EXPECT_EQ(read.bodyText(), "save");
    // This is {} in percent encoding: the stored metadata held nothing but the secret, and that is
    // removed before the answer is sent.
    EXPECT_EQ(read.GetResponseHeader("X-Object-Metadata"), "%7B%7D");
    // Had the encoded name been decoded and followed, bucket/FileSavesV2/../../escape would have
    // ended up here, beside the bucket.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape"));
}

// A storage whose sign-in registered nobody lets nobody in, and says so at its start.
TEST_F(ServerRules, TheStorageWithNoUserRefusesEveryCall) {
    CloudStorageServer server(folder.Path() / "bucket", "s3cret", 1024);
    EXPECT_TRUE(log.Contains("No user is registered"));
    // The secret is the right one, so the refusal can only come from the token. Knowing the secret
    // does not replace being signed in.
    const std::vector<std::pair<std::string, std::string>> headers = {{"X-Object-Metadata", "%7B%22app_secret%22%3A%22s3cret%22%7D"},
                                                                      {"Authorization", "Bearer any"}};
    EXPECT_EQ(Send(WebRequest::Put(server.address() + "/o/FileSavesV2/g-1", std::string_view("save")), headers).first, 401);
    EXPECT_EQ(Send(WebRequest::Put(server.address() + "/o/FileSavesV2/g-1", std::string_view("save"))).first, 401);
    // Writes straight into the store, past the rules, so that the read below is refused for an
    // object that does exist.
    server.store().Put("FileSavesV2/g-1", {1}, {});
    EXPECT_EQ(Send(WebRequest::Get(server.address() + "/o/FileSavesV2/g-1")).first, 401);

    // Asks the rules directly, without a server. With no user registered, an empty token and an
    // unknown one get the same refusal.
    StorageRules rules("s3cret");
    EXPECT_EQ(rules.Access("", "FileSavesV2/g-1")->status, 401);
    EXPECT_EQ(rules.Access("any", "FileSavesV2/g-1")->status, 401);
    // The refused upload to this name did not replace the byte that was put there directly.
    EXPECT_EQ(server.store().Get("FileSavesV2/g-1")->bytes, (std::vector<uint8_t>{1}));
}

// The loopback server and the embedded storage the runner plays on keep the same rules.
TEST_F(ServerRules, TheStorageLetsASignedInUserReadAndWriteOnlyItsOwnFolder) {
    // The users are registered twice, once with the server and once with the rules given to the
    // embedded storage, and both lists must match for the same attempts to get the same answers.
    CloudStorageServer server(folder.Path() / "bucket", "s3cret", 1024);
    server.AddUser("token-a", "g-a");
    server.AddUser("token-b", "g-b");
    auto rules = std::make_shared<StorageRules>("s3cret");
    rules->AddUser("token-a", "g-a");
    rules->AddUser("token-b", "g-b");
    // The game's own client, each with the credential it holds.
    const auto overHttp = [&](std::string token) -> std::shared_ptr<ICloudStorage> {
        auto storage = std::make_shared<HttpCloudStorage>(server.address());
        // Without a token no credential is set at all. The callback holds its own copy of the
        // token, because it outlives this call.
        if (!token.empty()) storage->SetCredential([token] { return token; });
        return storage;
    };
    const auto embedded = [&](std::string token) -> std::shared_ptr<ICloudStorage> {
        // Every embedded client gets its own storage object on the same folder, so what one user
        // saves is there for another to try to reach.
        auto storage = std::make_shared<EmbeddedCloudStorage>(folder.Path() / "device");
        // Here an empty token is still handed over through the callback, so the rules themselves
        // have to treat it as not signed in.
        storage->Enforce(rules, [token] { return token; });
        return storage;
    };
    const std::map<std::string, std::string> secret{{"app_secret", "s3cret"}};
    const auto put = [&](ICloudStorage& storage, const std::string& path, const std::string& text,
                         const std::map<std::string, std::string>& metadata) {
        // Turns the outcome into one text, "stored" or the message of the failure, so that both
        // kinds of storage can be compared in one table. Exceptions of other types are not caught
        // and fail the test.
        auto task = storage.PutBytes(path, std::vector<uint8_t>(text.begin(), text.end()), metadata);
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return task.IsCompleted(); }));
        try {
            task.GetResult();
            return std::string("stored");
        } catch (const StorageException& e) {
            return e.Message();
        }
    };
    const auto get = [&](ICloudStorage& storage, const std::string& path) {
        // Works like put, except that success gives the stored text itself. A forbidden read that
        // went through would therefore show the other user's save in the failed comparison.
        auto task = storage.GetBytes(path, CancellationToken::None());
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return task.IsCompleted(); }));
        try {
            const auto bytes = task.GetResult();
            return std::string(bytes.begin(), bytes.end());
        } catch (const StorageException& e) {
            return e.Message();
        }
    };
    for (const bool http : {true, false}) {
        SCOPED_TRACE(http ? "the loopback server" : "the embedded storage");
        // Both helpers declare the interface as their return type, which gives the two branches of
        // this choice a common type.
        const auto client = [&](std::string token) { return http ? overHttp(token) : embedded(token); };
        auto a = client("token-a");
        auto b = client("token-b");
        // Both saves exist before the attempts, so a refusal cannot be mistaken for a missing
        // object.
        ASSERT_EQ(put(*a, "FileSavesV2/g-a", "save of a", secret), "stored");
        ASSERT_EQ(put(*b, "FileSavesV2/g-b", "save of b", secret), "stored");
        EXPECT_EQ(get(*a, "FileSavesV2/g-a"), "save of a");

        auto anonymous = client("");
        auto forged = client("token-z");
        struct Attempt {
            const char* what;
            std::string answer;
            const char* expected;
        };
        // "FileSavesV2/g-a-2" begins with the text "FileSavesV2/g-a", so comparing prefixes
        // without the separator would wrongly let it through. A known user outside the own folder,
        // or without the right secret, gets "Permission denied". A missing or unknown token gets
        // "Sign-in required" even when the secret is right.
        const Attempt attempts[] = {
            {"reading another's save", get(*a, "FileSavesV2/g-b"), "Permission denied"},
            {"overwriting another's save", put(*a, "FileSavesV2/g-b", "forged", secret), "Permission denied"},
            {"a folder whose name starts with one's own", put(*a, "FileSavesV2/g-a-2", "x", secret), "Permission denied"},
            {"below another's folder", put(*a, "FileSavesV2/g-b/extra", "x", secret), "Permission denied"},
            {"the save folder itself", put(*a, "FileSavesV2", "x", secret), "Permission denied"},
            {"one's own save without the secret", put(*a, "FileSavesV2/g-a", "forged", {}), "Permission denied"},
            {"one's own save with a wrong secret", put(*a, "FileSavesV2/g-a", "forged", {{"app_secret", "guess"}}), "Permission denied"},
            {"no credential", get(*anonymous, "FileSavesV2/g-a"), "Sign-in required"},
            {"no credential writing", put(*anonymous, "FileSavesV2/g-a", "forged", secret), "Sign-in required"},
            {"an unknown token", put(*forged, "FileSavesV2/g-a", "forged", secret), "Sign-in required"},
        };
        for (const Attempt& attempt : attempts) EXPECT_EQ(attempt.answer, attempt.expected) << attempt.what;
        // Reads both saves again, since an upload could be answered with a refusal and still have
        // changed the object.
        EXPECT_EQ(get(*b, "FileSavesV2/g-b"), "save of b");
        EXPECT_EQ(get(*a, "FileSavesV2/g-a"), "save of a");
        if (!http) {
            // The server's reads send no secret back (the test above); nor do the embedded storage's.
            auto metadata = a->GetMetadata("FileSavesV2/g-a");
            ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return metadata.IsCompleted(); }));
            EXPECT_FALSE(metadata.GetResult().customMetadata.contains("app_secret"));
        }
    }
    // The raw header a client could forge instead of a token.
    EXPECT_EQ(Send(WebRequest::Get(server.address() + "/o/FileSavesV2/g-b"), {{"Authorization", "g-b"}}).first, 401);
}

TEST_F(ServerRules, TheAnalyticsSinkTakesOnlyTheProjectsRecordsAndBoundsWhatItHolds) {
    IngestionSink sink(folder.Path() / "ingestion.jsonl", std::chrono::seconds(60));
    // Gives the two project tokens first and then the one token that is valid for integration
    // records.
    sink.AcceptOnly({"dev-token", "prod-token"}, "integration-token");
    const auto post = [&](const std::string& path, const std::string& body) {
        return Send(WebRequest::Post(sink.root() + path, body, "application/json")).first;
    };
    const auto event = [](const std::string& token) {
        return R"([{"event": "e", "properties": {"token": ")" + token + R"(", "distinct_id": "p"}}])";
    };
    // An integration record carries two tokens, its own and that of the project it reports on, and
    // both have to be known. The attempts below break one at a time.
    const auto integration = [](const std::string& token, const std::string& project) {
        return R"({"event":"Integration","properties":{"token":")" + token + R"(","Project Token":")" + project + R"("}})";
    };
    // One record of each kind is accepted first, so that the three counts below must each be
    // exactly 1. A profile record keeps its token at the top level as "$token", while an event
    // keeps it among its properties.
    EXPECT_EQ(post("track/?ip=1", event("prod-token")), 200);
    EXPECT_EQ(post("engage/?ip=1", R"([{"$set": {"a": 1}, "$token": "dev-token", "$distinct_id": "p"}])"), 200);
    EXPECT_EQ(post("track/?ip=1", integration("integration-token", "prod-token")), 200);
    struct Attempt {
        const char* what;
        int64_t status;
        int64_t sent;
    };
    // The token is valid and the JSON is complete, so the depth of 5000 is the only reason left to
    // refuse this record.
    const std::string deepRecord = R"([{"event": "e", "properties": {"token": "prod-token", "distinct_id": "p", "x": )" +
                                   std::string(5000, '[') + std::string(5000, ']') + "}}]";
    // The last body is a single byte over the cap, which pins the limit from above.
    const Attempt attempts[] = {
        {"a forged event", 400, post("track/?ip=1", event("someone-else"))},
        {"a forged profile", 400, post("engage/?ip=1", R"([{"$set": {"a": 1}, "$token": "x", "$distinct_id": "p"}])")},
        {"a forged integration", 400, post("track/?ip=1", integration("x", "prod-token"))},
        {"an integration for another project", 400, post("track/?ip=1", integration("integration-token", "x"))},
        {"a record nested deep", 400, post("track/?ip=1", deepRecord)},
        {"a body past the size cap", 413, post("track/?ip=1", std::string(IngestionSink::maxRequestBytes + 1, ' '))},
    };
    for (const Attempt& attempt : attempts) EXPECT_EQ(attempt.sent, attempt.status) << attempt.what;
    // Refused records must not be counted, not even under the kind they claimed to be.
    EXPECT_EQ(sink.counts().track, 1u);
    EXPECT_EQ(sink.counts().engage, 1u);
    EXPECT_EQ(sink.counts().integration, 1u);
    EXPECT_LE(sink.server().Received().size(), 16u);
    // The oversized body was refused, and the list of received requests must not hold it either.
    for (const auto& request : sink.server().Received()) EXPECT_LE(request.body.size(), IngestionSink::maxRequestBytes);
}

// Each service's server reads a hostile client's headers and body only up to its bounds: a flood
// of either is refused there, and the server goes on serving.
TEST_F(ServerRules, EveryServerRefusesAFloodOfHeadersOrOfBodyChunksAndServesOn) {
    IngestionSink sink(folder.Path() / "ingestion.jsonl", std::chrono::seconds(60));
    CloudDatabaseServer database;
    CloudStorageServer storage(folder.Path() / "bucket");
    // The storage needs this user so that the token in the body flood is accepted and the size is
    // what gets refused. The other servers are sent the same header.
    storage.AddUser("token-1", "g-1");
    RemoteConfigServer config(folder.Path() / "documents");
    // Holds a reference to the server inside each service, so the services have to outlive the
    // list of targets. The text is the method and path of a write that the service normally takes.
    struct Target {
        const char* what;
        LoopbackServer& server;
        std::string write;
    };
    const Target targets[] = {
        {"the analytics sink", sink.server(), "POST /track/?ip=1"},
        {"the database", database.server(), "PUT /db/leaderboard/players/p1"},
        {"the storage", storage.server(), "PUT /o/FileSavesV2/g-1"},
        {"the remote configuration", config.server(), "POST /fetch"},
    };
    // 64 << 20 is 67108864 bytes, the most that a flood would send. Flood returning less shows
    // that the server stopped the client early and did not read to the end.
    constexpr size_t floodBound = 64u << 20;
    const std::string chunk(8192, 'x');
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        const size_t before = target.server.ReceivedCount();
        {
            testsupport::RawHttpClient client(target.server.port());
            // The blank line that ends the headers is left out, so the server is still reading
            // headers when the flood begins.
            client.Send(target.write + " HTTP/1.1\r\nHost: a\r\n");
            // The names are numbered, X-0, X-1 and so on, so each line is a new header and not a
            // repeat of one. 431 is the HTTP status for header fields that are too large.
            EXPECT_LT(client.Flood([](size_t i) { return "X-" + std::to_string(i) + ": v\r\n"; }, floodBound), floodBound);
            EXPECT_EQ(client.Status(), "HTTP/1.1 431");
        }
        {
            testsupport::RawHttpClient client(target.server.port());
            // This time the headers are complete and the body comes in chunks, so no length is
            // announced and the server has to count as it reads.
            client.Send(target.write + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer token-1\r\nTransfer-Encoding: chunked\r\n\r\n");
            // Chunk sizes are hexadecimal: 2000 is 8192, the length of the chunk text. Changing
            // one requires changing the other.
            EXPECT_LT(client.Flood([&](size_t) { return "2000\r\n" + chunk + "\r\n"; }, floodBound), floodBound);
            // A chunk of size zero ends the body, which makes the request complete before the
            // status is read.
            client.Send("0\r\n\r\n");
            EXPECT_EQ(client.Status(), "HTTP/1.1 413");
        }
        // Both floods have to be refused before a request reaches routing, so the count of
        // received requests stays where it was.
        EXPECT_EQ(target.server.ReceivedCount(), before) << "no route saw either";
        // A fresh connection to the same server gets an ordinary answer. The path has no route, so
        // 404 is the expected sign that requests are still being handled.
        testsupport::RawHttpClient healthy(target.server.port());
        healthy.Send("GET /nothing-here HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_EQ(healthy.Status(), "HTTP/1.1 404");
    }
}

}  // namespace

}  // namespace quorvex::tests::ServerRulesTest
