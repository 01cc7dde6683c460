#include "platform/kits/analytics/IngestionSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"
#include "support/FileSizeLimit.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::IngestionSinkTest {

namespace {

struct IsPost {
    std::string path;
    std::string body;
    int status;
};

int IsSend(Runtime& runtime, const std::string& url, const std::string& body) {
    auto request = WebRequest::Post(url, std::string_view(body), "application/json");
    request.SetDownloadHandler(true);
    auto sent = request.SendWebRequest();
    if (!testsupport::StepUntil(runtime, [&] { return sent.IsCompleted(); })) return -1;
    return static_cast<int>(request.responseCode());
}

// A tracked record of the project's token; the sink tells records apart by identity, id and time.
std::string EventRecord(const std::string& who, const std::string& id, std::optional<int> time = std::nullopt) {
    const std::string stamp = time ? R"(, "time": )" + std::to_string(*time) : "";
    return R"({"event": "e", "properties": {"token": "t", "distinct_id": ")" + who + "\"" + stamp + R"(}, "id": ")" + id + "\"}";
}

}  // namespace

TEST(IngestionSink, TakesWellFormedBatchesAndTheIntegrationAndKeepsEachRecordOnALine) {
    Runtime runtime;
    TempFolder data;
    IngestionSink sink(data.Path() / "analytics/ingestion.jsonl", std::chrono::seconds(60));
    const std::string event = R"({"event": "e", "properties": {"token": "t", "distinct_id": "p"}, "id": "Event0"})";
    const std::string event1 = R"({"event": "e", "properties": {"token": "t", "distinct_id": "p"}, "id": "Event1"})";
    const std::string set = R"({"$set": {"a": 1}, "$token": "t", "$distinct_id": "p", "id": "People0"})";
    const std::string unset = R"({"$unset": "a", "$token": "t", "$distinct_id": "p", "id": "People1"})";
    const std::vector<IsPost> posts = {
        {"track/?ip=1", "[" + event + ", " + event1 + "]", 200},
        {"engage/?ip=1", "[" + set + ", " + unset + "]", 200},
        {"track/?ip=1", R"({"event":"Integration","properties":{"token":"x","DevX":true}})", 200},
        {"track/?ip=1", "not json", 400},
        {"track/?ip=1", "[]", 400},
        {"engage/?ip=1", "[" + event + "]", 400},
        {"track/?ip=1", "[" + event + ", {\"event\": 1}]", 400},
    };
    for (const auto& post : posts) {
        SCOPED_TRACE(post.body);
        EXPECT_EQ(IsSend(runtime, sink.root() + post.path, post.body), post.status);
    }
    const auto counts = sink.counts();
    EXPECT_EQ(counts.track, 2u);
    EXPECT_EQ(counts.engage, 2u);
    EXPECT_EQ(counts.integration, 1u);
    EXPECT_EQ(counts.refused, 4u) << "a batch with one bad record is refused whole";

    std::ifstream file(sink.file());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"({"path":"track","record":{"event":"e","properties":{"token":"t","distinct_id":"p"},"id":"Event0"}})");
    EXPECT_EQ(lines[4].rfind(R"({"path":"integration",)", 0), 0u);
}

// A batch sent again after its answer was lost is answered as taken; only records not taken yet
// reach the file. Same id under another identity or time is another record.
TEST(IngestionSink, ARecordSentAgainUnderItsIdIsTakenOnce) {
    Runtime runtime;
    TempFolder data;
    IngestionSink sink(data.Path() / "ingestion.jsonl", std::chrono::seconds(60));
    const std::string set = R"({"$set": {"a": 1}, "$token": "t", "$distinct_id": "p", "$time": 5, "id": "People0"})";
    const std::string batch = "[" + EventRecord("p", "Event0", 1) + ", " + EventRecord("p", "Event1", 2) + "]";
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", batch), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", batch), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", "[" + EventRecord("p", "Event1", 2) + ", " + EventRecord("p", "Event2", 3) + "]"), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", "[" + EventRecord("q", "Event0", 1) + ", " + EventRecord("p", "Event0", 9) + "]"), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "engage/?ip=1", "[" + set + "]"), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "engage/?ip=1", "[" + set + "]"), 200);
    const auto counts = sink.counts();
    EXPECT_EQ(counts.track, 5u);
    EXPECT_EQ(counts.engage, 1u);
    EXPECT_EQ(counts.repeated, 4u);
    EXPECT_EQ(counts.refused, 0u);
    std::ifstream file(sink.file());
    size_t lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    EXPECT_EQ(lines, 6u);
}

// A client keeps the batches it heard no answer for and sends them at its next start, to a sink
// started anew on the same file: records the earlier sink took count once, others count. A line
// cut off by the end of the process or not a record is passed over.
TEST(IngestionSink, ASinkStartedAgainOnItsFileRemembersTheRecordsItTook) {
    Runtime runtime;
    TempFolder data;
    const auto file = data.Path() / "ingestion.jsonl";
    const auto event = [](int id) { return EventRecord("p", "Event" + std::to_string(id), 7); };
    const std::string set = R"({"$set": {"a": 1}, "$token": "t", "$distinct_id": "p", "$time": 5, "id": "People0"})";
    {
        IngestionSink first(file, std::chrono::seconds(60));
        ASSERT_EQ(IsSend(runtime, first.root() + "track/?ip=1", "[" + event(0) + ", " + event(1) + "]"), 200);
        ASSERT_EQ(IsSend(runtime, first.root() + "engage/?ip=1", "[" + set + "]"), 200);
    }
    {
        std::ofstream damaged(file, std::ios::app | std::ios::binary);
        damaged << "[1, 2]\n{\"path\":\"track\",\"record\":7}\n{\"path\":\"track\",\"rec";
    }
    IngestionSink again(file, std::chrono::seconds(60));
    EXPECT_EQ(IsSend(runtime, again.root() + "track/?ip=1", "[" + event(1) + ", " + event(2) + "]"), 200);
    EXPECT_EQ(IsSend(runtime, again.root() + "engage/?ip=1", "[" + set + "]"), 200);
    const auto counts = again.counts();
    EXPECT_EQ(counts.track, 1u) << "only Event2 is new";
    EXPECT_EQ(counts.engage, 0u);
    EXPECT_EQ(counts.repeated, 2u);
}

// Only the end of a long file is read at a start: a record far back in it is forgotten.
TEST(IngestionSink, ASinkStartedAgainReadsOnlyTheEndOfItsFile) {
    Runtime runtime;
    TempFolder data;
    const auto file = data.Path() / "ingestion.jsonl";
    const auto event = [](int id) { return EventRecord("p", "Event" + std::to_string(id), 7); };
    {
        std::ofstream out(file, std::ios::binary);
        out << R"({"path":"track","record":)" << event(0) << "}\n";
        out << std::string(IngestionSink::rememberedFileBytes, 'x') << "\n";
        out << R"({"path":"track","record":)" << event(1) << "}\n";
    }
    IngestionSink again(file, std::chrono::seconds(60));
    EXPECT_EQ(IsSend(runtime, again.root() + "track/?ip=1", "[" + event(0) + ", " + event(1) + "]"), 200);
    EXPECT_EQ(again.counts().track, 1u);
    EXPECT_EQ(again.counts().repeated, 1u);
}

TEST(IngestionSink, TheKeysItRemembersAreBounded) {
    Runtime runtime;
    TempFolder data;
    IngestionSink sink(data.Path() / "ingestion.jsonl", std::chrono::seconds(60));
    const auto batch = [](size_t first) {
        std::string body = "[";
        for (size_t i = first; i < first + 20; ++i)
            body += (i == first ? "" : ",") + EventRecord("p", "Event" + std::to_string(i));
        return body + "]";
    };
    for (size_t first = 0; first <= IngestionSink::rememberedKeys; first += 20)
        ASSERT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", batch(first)), 200);
    // The oldest key is forgotten, so its record counts again; a recent one does not.
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", batch(0)), 200);
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", batch(IngestionSink::rememberedKeys)), 200);
    EXPECT_EQ(sink.counts().track, IngestionSink::rememberedKeys + 20 + 20);
    EXPECT_EQ(sink.counts().repeated, 20u);
}

// A batch the file does not take is not answered as taken: on a full disk the client hears 500,
// nothing of the batch stays in the file, and its retry once there is room is taken whole.
TEST(IngestionSink, ABatchThatCannotBeWrittenIsNotAnsweredAsTaken) {
    Runtime runtime;
    TempFolder data;
    const std::string first = "[" + EventRecord("p", "Event0") + "]";
    const std::string second = "[" + EventRecord("p", "Event1") + ", " + EventRecord("p", "Event2") + "]";
    {
        IngestionSink full("/dev/full", std::chrono::seconds(60));
        EXPECT_EQ(IsSend(runtime, full.root() + "track/?ip=1", first), 500);
        EXPECT_EQ(full.counts().track, 0u);
        EXPECT_EQ(full.counts().failed, 1u);
    }

    IngestionSink sink(data.Path() / "ingestion.jsonl", std::chrono::seconds(60));
    ASSERT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", first), 200);
    const auto fileText = [&] {
        std::ifstream in(sink.file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = fileText();
    {
        // Room for a part of the batch only: the file goes back to what it held.
        FileSizeLimit limit(before.size() + 40);
        EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", second), 500);
    }
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(sink.counts().track, 1u);
    EXPECT_EQ(IsSend(runtime, sink.root() + "track/?ip=1", second), 200);
    EXPECT_EQ(sink.counts().track, 3u);
    EXPECT_EQ(sink.counts().repeated, 0u) << "a batch that was not written is not remembered as taken";
}

}  // namespace quorvex::tests::IngestionSinkTest
