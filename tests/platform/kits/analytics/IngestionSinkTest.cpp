#include "platform/kits/analytics/IngestionSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"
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

}  // namespace

TEST(IngestionSink, TakesWellFormedBatchesAndTheIntegrationAndKeepsEachRecordOnALine) {
    Runtime runtime;
    TempFolder data;
    IngestionSink sink(data.Path() / "analytics/ingestion.jsonl", std::chrono::seconds(60));
    const std::string event = R"({"event": "e", "properties": {"token": "t", "distinct_id": "p"}, "id": "Event0"})";
    const std::string set = R"({"$set": {"a": 1}, "$token": "t", "$distinct_id": "p", "id": "People0"})";
    const std::string unset = R"({"$unset": "a", "$token": "t", "$distinct_id": "p", "id": "People1"})";
    const std::vector<IsPost> posts = {
        {"track/?ip=1", "[" + event + ", " + event + "]", 200},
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

}  // namespace quorvex::tests::IngestionSinkTest
