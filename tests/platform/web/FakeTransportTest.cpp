/*
 * Checks that the scripted transport answers in the chosen frame, records what was sent and
 * applies a request's body limit. Requests are sent through the ordinary request class, and the
 * runtime is stepped by hand, so the frame in which an answer arrives is known exactly.
 */
#include "platform/web/FakeTransport.h"

#include <gtest/gtest.h>

#include "platform/tasks/Tasks.h"
#include "platform/web/WebRequest.h"

using namespace platform;

namespace quorvex::tests::FakeTransportTest {

namespace {

struct FakeTransportTest : ::testing::Test {
    Runtime runtime;
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    void SetUp() override { WebRequest::SetTransport(fake); }
    void TearDown() override { WebRequest::SetTransport(nullptr); }
};

}  // namespace

TEST_F(FakeTransportTest, AnswersInTheScriptedFrameAndRecordsTheRequest) {
    FakeTransport::Response first;
    first.status = 200;
    first.body = "one";
    // Counted in steps after sending: still processing after two, complete after the third.
    first.delayFrames = 3;
    FakeTransport::Response then;
    then.status = 404;
    fake->Script("POST", "http://svc/a", first);
    // Answers for the same method and address are used in order, and the last one repeats: the
    // first request gets "one", both later ones get 404.
    fake->Script("POST", "http://svc/a", then);

    auto request = WebRequest::Post("http://svc/a", std::string_view("payload"), "text/plain");
    request.SetTimeout(5);
    auto task = request.SendWebRequest();
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(request.state(), WebRequestState::Processing);
    runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(request.bodyText(), "one");

    for (int i = 0; i < 2; ++i) {
        auto again = WebRequest::Post("http://svc/a", std::string_view(""), "");
        auto t = again.SendWebRequest();
        runtime.Step();
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(again.result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(again.error(), "HTTP/1.1 404 Not Found");
    }

    // An address without a script fails as a connection error after one step, so the request does
    // not hang.
    auto unscripted = WebRequest::Get("http://svc/none");
    auto t = unscripted.SendWebRequest();
    runtime.Step();
    EXPECT_EQ(unscripted.result(), WebRequestResult::ConnectionError);

    // One first request, two repeats and the unscripted one: a request that finds no script is
    // recorded too.
    ASSERT_EQ(fake->sent().size(), 4u);
    EXPECT_EQ(fake->sent()[0].body, "payload");
    EXPECT_EQ(fake->sent()[0].timeoutSeconds, 5);
    EXPECT_EQ(FindHeader(fake->sent()[0].headers, "content-type"), "text/plain");
}

TEST_F(FakeTransportTest, HoldsScriptedBodiesToTheRequestsLimit) {
    FakeTransport::Response response;
    response.body = std::string(10, 'b');
    fake->Script("GET", "http://svc/b", response);
    // The body has 10 bytes, so the limits lie just below it and exactly on it. Reaching the limit
    // is allowed; going past it fails the request and leaves no partial body.
    for (const uint64_t limit : {9u, 10u}) {
        auto request = WebRequest::Get("http://svc/b");
        request.SetMaxBodyBytes(limit);
        auto task = request.SendWebRequest();
        runtime.Step();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(request.result(), limit < 10 ? WebRequestResult::DataProcessingError : WebRequestResult::Success);
        EXPECT_EQ(request.bodyBytes().size(), limit < 10 ? 0u : 10u);
    }
}

}  // namespace quorvex::tests::FakeTransportTest
