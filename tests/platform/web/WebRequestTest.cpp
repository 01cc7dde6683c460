/*
 * Runs real HTTP exchanges between WebRequest and a LoopbackServer and checks both ends of each. A
 * test registers routes, builds a request from the server's URL, sends it and steps the Runtime
 * until the returned task completes. The outcome is then read from the request object itself,
 * because a failed transfer normally ends the plain send task without an exception. What went over
 * the wire is read from the server's list of received requests. Stalls and pauses in the responses
 * use real time, so the limits in these tests are chosen with wide margins.
 */
#include "platform/web/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/log/LogCapture.h"
#include "platform/tasks/Tasks.h"
#include "platform/web/LoopbackServer.h"
#include "platform/web/WebRequestException.h"
#include "support/RealTimeSteps.h"

using namespace platform;
namespace quorvex::tests::WebRequestTest {

using testsupport::StepUntil;

namespace {

// GoogleTest builds a new fixture for each test, so routes, received requests and captured log
// lines never carry over. The runtime is declared first and therefore outlives the server and the
// log capture.
struct WebRequestTest : ::testing::Test {
    Runtime runtime;
    LoopbackServer server;
    LogCapture log;

    // Sends and steps until the task ends, then calls GetResult so that an exception held by the
    // task surfaces here. A failed ASSERT_TRUE leaves only this helper, and the calling test goes
    // on to its own checks.
    void Send(WebRequest& request) {
        auto task = request.SendWebRequest();
        ASSERT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }
};

// The stall has to outlast whatever the caller does to end the request, or the "late" body would
// arrive and the test would prove nothing.
LoopbackResponse Stalled(std::chrono::milliseconds stall) {
    auto response = LoopbackResponse::Of(200, "late");
    response.stall = stall;
    return response;
}

// Gets a port number that was just in use by a real server and is now released, so a connection to
// it is refused. The number is read before Stop, while the server still holds the port.
int ClosedPort() {
    LoopbackServer gone;
    int port = gone.port();
    gone.Stop();
    return port;
}

}  // namespace

// One echo route serves all four methods. The method is sent back in a header and not only in the
// body, because a HEAD response carries no body to read it from.
TEST_F(WebRequestTest, EachMethodCarriesItsHeadersAndBody) {
    server.Route("*", "/echo", [](const LoopbackRequest& r) {
        LoopbackResponse response;
        response.headers = {{"X-Seen-Method", r.method}};
        response.body = "got " + std::to_string(r.body.size());
        return response;
    });
    struct Case {
        const char* method;
        std::string body;
        // False only for HEAD: the handler still produces "got 0", but the client must see an
        // empty body.
        bool bodyBack;
    };
    const Case cases[] = {{"GET", "", true}, {"HEAD", "", false}, {"POST", "{\"a\":1}", true}, {"PUT", "payload", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const std::string url = server.Url("/echo");
        WebRequest request = std::string(c.method) == "GET"    ? WebRequest::Get(url)
                             : std::string(c.method) == "HEAD" ? WebRequest::Head(url)
                             : std::string(c.method) == "POST" ? WebRequest::Post(url, c.body, "application/json")
                                                               : WebRequest::Put(url, c.body);
        // Header names compare without regard to case, so the second call replaces the first value
        // instead of adding a second header. The server must see exactly one X-Trace, holding
        // "second".
        request.SetRequestHeader("X-Trace", "first");
        request.SetRequestHeader("x-trace", "second");
        Send(request);
        EXPECT_EQ(request.result(), WebRequestResult::Success);
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_EQ(request.state(), WebRequestState::Done);
        EXPECT_EQ(request.GetResponseHeader("x-seen-method"), c.method);
        // For the POST case the body {"a":1} has 7 bytes, so the echo reads "got 7"; GET sends
        // nothing and reads "got 0".
        EXPECT_EQ(request.bodyText(), c.bodyBack ? "got " + std::to_string(c.body.size()) : "");

        // Requests run one after another, so the last one received belongs to this case.
        const auto received = server.Received().back();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body);
        int traces = 0;
        for (const auto& h : received.headers) traces += HeaderNameEquals(h.name, "X-Trace");
        EXPECT_EQ(traces, 1);
        EXPECT_EQ(received.Header("X-Trace"), "second");
        if (std::string(c.method) == "POST") {
            EXPECT_EQ(received.Header("Content-Type"), "application/json");
        }
        // Put is called without a content type, and none may be made up on the way.
        if (std::string(c.method) == "PUT") {
            EXPECT_FALSE(received.Header("Content-Type").has_value());
        }
    }
}

// Separates three outcomes: an answer that counts as success, an answer with an error status, and
// a transfer that never reached a final answer. For error statuses the error text is the status
// line, and the body stays readable.
TEST_F(WebRequestTest, StatusesMapToResults) {
        server.Route("GET", "/ok", LoopbackResponse::Of(200, "fine"));
    // The redirect is followed, so the request reports the 200 and the body of /ok, not the 302.
    server.Route("GET", "/moved", LoopbackResponse::Of(302).WithHeader("Location", "/ok"));
    // Points at itself, so only the redirect limit can end it. The last 302 remains as the
    // response code although the result is ConnectionError.
    server.Route("GET", "/loop", LoopbackResponse::Of(302).WithHeader("Location", "/loop"));
    server.Route("GET", "/empty", LoopbackResponse::Of(204));
    server.Route("GET", "/same", LoopbackResponse::Of(304));
    server.Route("GET", "/broken", LoopbackResponse::Of(500, "{\"error\":\"down\"}"));
    struct Case {
        const char* path;
        WebRequestResult result;
        int64_t code;
        std::string error;
        std::string body;
    };
    const Case cases[] = {
        {"/ok", WebRequestResult::Success, 200, "", "fine"},
        {"/moved", WebRequestResult::Success, 200, "", "fine"},
        {"/empty", WebRequestResult::Success, 204, "", ""},
        {"/same", WebRequestResult::Success, 304, "", ""},
        {"/missing", WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "No route for GET /missing"},
        {"/broken", WebRequestResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "{\"error\":\"down\"}"},
        {"/loop", WebRequestResult::ConnectionError, 302, "Redirect limit exceeded", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server.Url(c.path));
        Send(request);
        EXPECT_EQ(request.result(), c.result);
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_EQ(request.error(), c.error);
        // No body is promised once the redirect limit has ended the request, so it isn't compared.
        if (c.result != WebRequestResult::ConnectionError) {
            EXPECT_EQ(request.bodyText(), c.body);
        }
    }
}

// The answer would come after 4 seconds and the test allows less than 3, so finishing in time
// shows that the timeout ended the request and not the late response.
TEST_F(WebRequestTest, AStalledServerTimesOut) {
    server.Route("GET", "/slow", Stalled(std::chrono::seconds(4)));
    auto request = WebRequest::Get(server.Url("/slow"));
    request.SetTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    Send(request);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request.isTimeout());
    EXPECT_EQ(request.error(), "Request timeout");
}

// With no response at all the code stays 0, and isTimeout tells this failure apart from a timeout,
// which has the same result value. The log must name the path so the failure can be traced, but
// must leave out the query and the body, since either can carry secrets.
TEST_F(WebRequestTest, ARefusedConnectionHasNoResponse) {
    auto request = WebRequest::Post("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/track/?key=k3y-in-query",
                                    std::string_view("secret-body"), "text/plain");
    Send(request);
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Cannot connect to destination host");
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.isTimeout());
    EXPECT_TRUE(log.Contains("/track/"));
    EXPECT_FALSE(log.Contains("secret-body"));
    EXPECT_FALSE(log.Contains("k3y-in-query"));
}

// Six chunks of 1000 bytes give 6000 in total. The pause between them spreads the body over many
// steps, so progress is seen while it grows.
TEST_F(WebRequestTest, ProgressFollowsAChunkedBody) {
    std::vector<std::string> chunks(6, std::string(1000, 'x'));
    auto chunked = LoopbackResponse::Of(200);
    chunked.chunks = chunks;
    chunked.chunkPause = std::chrono::milliseconds(60);
    server.Route("GET", "/chunks", chunked);
    auto request = WebRequest::Get(server.Url("/chunks"));
    std::vector<std::pair<uint64_t, uint64_t>> reports;
    auto task = request.SendWebRequest([&](uint64_t received, uint64_t total) { reports.emplace_back(received, total); });
    ASSERT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_EQ(request.bodyText().size(), 6000u);
    // At least 3 reports and not exactly 6, because chunks that arrive close together may be
    // reported as one.
    ASSERT_GE(reports.size(), 3u);
    // Strictly greater: a report that repeats the previous count would fail.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i].first, reports[i - 1].first);
    // A chunked response declares no length, so the total is reported as 0, meaning unknown.
    // Callers must not divide by it.
    for (const auto& r : reports) EXPECT_EQ(r.second, 0u);
    EXPECT_EQ(reports.back().first, 6000u);
    // Reaches 1 on completion even though the total was never known.
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, LargeBodiesTravelWholeBothWays) {
    std::string big(8 * 1024 * 1024, '\0');
    // 251 is prime, so the pattern repeats every 251 bytes and doesn't line up with buffers sized
    // in powers of two. A lost, repeated or swapped block would change the content. The values run
    // from 0 to 250, so zero bytes and bytes above 127 are covered too.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
    server.Route("GET", "/big", LoopbackResponse::Of(200, big));
    server.Route("PUT", "/upload", [](const LoopbackRequest& r) {
        // The sum depends on byte order, not only on the bytes present. It wraps in 64 bits, which
        // is well defined for unsigned values, and the cast keeps bytes above 127 from turning
        // negative where char is signed. The expected value further down must use the same
        // formula.
        uint64_t sum = std::accumulate(r.body.begin(), r.body.end(), uint64_t{0},
                                       [](uint64_t s, char c) { return s * 31 + static_cast<unsigned char>(c); });
        return LoopbackResponse::Of(200, std::to_string(r.body.size()) + ":" + std::to_string(sum));
    });
    auto download = WebRequest::Get(server.Url("/big"));
    uint64_t lastTotal = 0;
    auto task = download.SendWebRequest([&](uint64_t, uint64_t total) { lastTotal = total; });
    ASSERT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
    ASSERT_EQ(download.result(), WebRequestResult::Success);
    // This response is not chunked, so its length is declared and the callback gets the full
    // 8388608.
    EXPECT_EQ(lastTotal, big.size());
    // Compared inside EXPECT_TRUE so that a failure doesn't print two strings of 8 MiB.
    EXPECT_TRUE(download.bodyText() == big);

    // Uploads the bytes just downloaded, which also checks that bodyBytes agrees with bodyText.
    auto upload = WebRequest::Put(server.Url("/upload"), download.bodyBytes());
    Send(upload);
    uint64_t expected = std::accumulate(big.begin(), big.end(), uint64_t{0},
                                        [](uint64_t s, char c) { return s * 31 + static_cast<unsigned char>(c); });
    EXPECT_EQ(upload.bodyText(), std::to_string(big.size()) + ":" + std::to_string(expected));
}

TEST_F(WebRequestTest, CancellationAbortsWithinTheFrame) {
    server.Route("GET", "/slow", Stalled(std::chrono::seconds(5)));
    auto request = WebRequest::Get(server.Url("/slow"));
    CancellationTokenSource source;
    auto task = request.SendWebRequest(source.Token());
    // Waits until the server has the request, so that Cancel hits a transfer in flight and not one
    // still being set up.
    ASSERT_TRUE(StepUntil(runtime, [&] { return server.ReceivedCount() == 1; }));
    source.Cancel();
    // Aborted at once, but the awaiting side hears of it at the next delivery step, not inside Cancel.
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);

    // An abort without a token ends the await normally, with the same result.
    auto other = WebRequest::Get(server.Url("/slow"));
    // No step runs between the send and the check: Abort itself completes this task, unlike a
    // cancelled token, which waits for the next step.
    auto plain = other.SendWebRequest();
    other.Abort();
    EXPECT_EQ(plain.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(other.error(), "Request aborted");
    // A request can be sent once only; an aborted one can't be sent again.
    EXPECT_THROW(other.SendWebRequest(), InvalidOperationException);
}

// AwaitBodyBytes throws for an error status as well, while AwaitResponse accepts any answer from
// the server and throws only when there was none.
TEST_F(WebRequestTest, AwaitFormsThrowOnlyForWhatTheyPromise) {
    server.Route("GET", "/broken", LoopbackResponse::Of(503, "busy"));
    server.Route("GET", "/ok", LoopbackResponse::Of(200, "bytes"));
    // Steps until the task made by the callable ends and returns it without calling GetResult, so
    // the caller decides how to meet a failure. It uses EXPECT_TRUE because ASSERT_TRUE can't be
    // used in a function that returns a value.
    auto outcome = [&](auto make) {
        auto task = make();
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        return task;
    };
    auto ok = WebRequest::Get(server.Url("/ok"));
    auto body = outcome([&] { return ok.AwaitBodyBytes(); });
    const auto bytes = body.GetResult();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bytes");

    auto broken = WebRequest::Get(server.Url("/broken"));
    auto failed = outcome([&] { return broken.AwaitBodyBytes(); });
    // Caught by hand because the exception's fields are checked, not only its type.
    try {
        failed.GetResult();
        ADD_FAILURE() << "expected a WebRequestException";
    } catch (const WebRequestException& e) {
        EXPECT_STREQ(e.TypeName(), "WebRequestException");
        EXPECT_EQ(e.Message(), "HTTP/1.1 503 Service Unavailable");
        EXPECT_EQ(e.ResponseCode(), 503);
    }

    auto answered = WebRequest::Get(server.Url("/broken"));
    auto response = outcome([&] { return answered.AwaitResponse(); });
    EXPECT_EQ(response.Status(), TaskStatus::Succeeded);

    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    auto none = outcome([&] { return refused.AwaitResponse(); });
    EXPECT_THROW(none.GetResult(), WebRequestException);
}

// Uses no fixture, since the runtime has to be destroyed in the middle of the test while the
// request lives on.
TEST(WebRequestLifetime, ARuntimeEndingMidRequestLeavesNothingDangling) {
    LoopbackServer server;
    server.Route("GET", "/slow", Stalled(std::chrono::seconds(5)));
    // Declared outside the inner block so that the request outlives its runtime and is destroyed
    // after it.
    std::optional<WebRequest> request;
    bool resumed = false;
    {
        Runtime runtime;
        request.emplace(WebRequest::Get(server.Url("/slow")));
        // The coroutine reaches its captures through this lambda object, which ends with the
        // block, so it must not resume later.
        auto waiter = [&]() -> Task<> {
            co_await request->SendWebRequest();
            resumed = true;
        };
        auto task = waiter();
        ASSERT_TRUE(StepUntil(runtime, [&] { return server.ReceivedCount() == 1; }));
    }
    request.reset();
    EXPECT_FALSE(resumed);

    // A second runtime in the same process must work as if the first request had never been left
    // unfinished.
    Runtime next;
    server.Route("GET", "/ok", LoopbackResponse::Of(200, "again"));
    auto again = WebRequest::Get(server.Url("/ok"));
    auto task = again.SendWebRequest();
    ASSERT_TRUE(StepUntil(next, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(again.bodyText(), "again");
}

// A POST without bytes still reaches the handler, which counts 0, and carries no Content-Type.
TEST_F(WebRequestTest, AnEmptyPostSendsAnEmptyBody) {
    server.Route("POST", "/empty", [](const LoopbackRequest& r) { return LoopbackResponse::Of(200, std::to_string(r.body.size())); });
    auto request = WebRequest::Post(server.Url("/empty"), std::vector<uint8_t>{}, "");
    Send(request);
    EXPECT_EQ(request.bodyText(), "0");
    EXPECT_FALSE(server.Received().back().Header("Content-Type").has_value());
}

// The limit is inclusive, 0 turns it off, and it applies to the final body only. Exceeding it has
// its own result value, DataProcessingError, and drops the partial body while the status code
// stays 200.
TEST_F(WebRequestTest, ABodyLimitCutsTheTransferOffWhileItRuns) {
    auto chunked = [](size_t pieces) {
        auto response = LoopbackResponse::Of(200);
        response.chunks.assign(pieces, std::string(1000, 'c'));
        response.chunkPause = std::chrono::milliseconds(30);
        return response;
    };
    server.Route("GET", "/declared", LoopbackResponse::Of(200, std::string(8 * 1024 * 1024, 'd')));
    server.Route("GET", "/exact", LoopbackResponse::Of(200, std::string(4000, 'e')));
    server.Route("GET", "/growing", chunked(30));
    server.Route("GET", "/short", chunked(3));
    server.Route("GET", "/moved", [&](const LoopbackRequest&) {
        // A redirect's own declared length is not the body's.
        return LoopbackResponse::Of(302, std::string(5000, 'r')).WithHeader("Location", server.Url("/exact"));
    });
    struct Case {
        const char* path;
        uint64_t limit;
        size_t bodySize;  // 0: the limit ends the request
        // Read only when the limit ends the request; success cases leave the loop earlier.
        uint64_t receivedBelow;
    };
    // /growing sends 30 chunks of 1000, so a limit of 2500 is crossed in the third chunk and the
    // transfer must stop below 10000 of 30000 bytes. /exact fits 4000 into 4000. /moved first
    // answers with a 5000-byte redirect, which must not count against its limit of 4000.
    const Case cases[] = {{"/declared", 4000, 0, 1u << 20}, {"/growing", 2500, 0, 10000}, {"/exact", 4000, 4000, 0},
                          {"/short", 4000, 3000, 0},        {"/moved", 4000, 4000, 0},    {"/growing", 0, 30000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        auto request = WebRequest::Get(server.Url(c.path));
        request.SetMaxBodyBytes(c.limit);
        uint64_t mostReceived = 0;
        // Keeps the highest count reported, so bytes that came in before the cut are still known
        // after the body has been dropped.
        auto task = request.SendWebRequest([&](uint64_t received, uint64_t) { mostReceived = std::max(mostReceived, received); });
        ASSERT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        if (c.bodySize > 0) {
            EXPECT_EQ(request.result(), WebRequestResult::Success);
            EXPECT_EQ(request.bodyBytes().size(), c.bodySize);
            continue;
        }
        EXPECT_EQ(request.result(), WebRequestResult::DataProcessingError);
        EXPECT_EQ(request.error(), "Response body exceeds the limit of " + std::to_string(c.limit) + " bytes");
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_TRUE(request.bodyBytes().empty());
        // Stopped near the limit, not after the whole body had come in.
        EXPECT_LT(std::max(mostReceived, request.downloadedBytes()), c.receivedBelow);
    }
}

}  // namespace quorvex::tests::WebRequestTest
