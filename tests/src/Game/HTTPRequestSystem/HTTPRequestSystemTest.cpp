/*
 * Runs HTTPRequestSystem against a loopback server and checks its retries, headers, limits and
 * cancellation. The fixture swaps the global web transport for one that remembers its transfers,
 * and RunUntilDone uses that to stop simulated time while a transfer is under way. The waits
 * between tries can thus be measured on the runtime's clock, free of network delay. Deadlines of
 * single tries run on real time instead, so the test for them steps the runtime through StepUntil
 * and measures with the steady clock.
 */
#include "Game/HTTPRequestSystem/HTTPRequestSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/IWebTransport.h"
#include "platform/web/LoopbackServer.h"
#include "platform/web/WebRequest.h"
#include "support/HostileAnswers.h"

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::HTTPRequestSystemTest {

using platform::LoopbackRequest;
using platform::LoopbackResponse;

namespace {

// Hands transfers to the real transport and remembers them, so the test can hold the simulated
// clock while one is on the wire: a loaded machine then cannot stretch the measured waits.
class WatchedTransport : public platform::IWebTransport {
public:
    // The wrapped transport still does all the work; this class adds only the record of what was
    // started.
    explicit WatchedTransport(std::shared_ptr<platform::IWebTransport> inner) : _inner(std::move(inner)) {}
    void Start(std::shared_ptr<platform::WebTransfer> transfer) override {
        // Recorded before the next line moves the pointer away. The list holds weak pointers, so
        // watching a transfer doesn't keep it alive.
        _started.push_back(transfer);
        _inner->Start(std::move(transfer));
    }
    void Cancel(const std::shared_ptr<platform::WebTransfer>& transfer) override { _inner->Cancel(transfer); }
    bool AnyOnTheWire() const {
        // A transfer counts as on the wire only while someone still owns it and it isn't done; one
        // that was dropped can't hold the clock forever.
        for (const auto& weak : _started)
            if (auto transfer = weak.lock(); transfer && !transfer->IsDone()) return true;
        return false;
    }

private:
    std::shared_ptr<platform::IWebTransport> _inner;
    std::vector<std::weak_ptr<platform::WebTransfer>> _started;
};

class HTTPRequestSystemTest : public ::testing::Test {
protected:
    // The transport is a global setting. The old one is read by a member initialiser, which runs
    // before this body replaces it, and the destructor puts it back so later tests are not
    // affected.
    HTTPRequestSystemTest() { platform::WebRequest::SetTransport(transport); }
    ~HTTPRequestSystemTest() override { platform::WebRequest::SetTransport(previous); }

    // Steps a fixed 50 ms frame until the task ends (a zero frame while a transfer is on the wire),
    // noting the unscaled time at which each new request reached the server.
    void RunUntilDone(const platform::Task<IHTTPRequestSystem::Answer>& task) {
        // A limit in real time, since simulated time may stand still: a request that never ends
        // fails the test after 30 seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        size_t seen = 0;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            runtime.Step(transport->AnyOnTheWire() ? 0.0 : 0.05);
            // Gives the transfer real time to progress, as a zero frame alone would only spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Counting starts at zero on every call, so a second call within one test notes the
            // earlier requests again, with later times. Only a test that calls this once can use
            // the arrivals as a timetable.
            for (; seen < server.ReceivedCount(); ++seen) arrivals.push_back(runtime.unscaledTime());
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Must stay above the transport, which wraps it.
    std::shared_ptr<platform::IWebTransport> previous = platform::WebRequest::Transport();
    std::shared_ptr<WatchedTransport> transport = std::make_shared<WatchedTransport>(previous);
    platform::Runtime runtime;
    platform::LoopbackServer server;
    HTTPRequestSystem system;
    GameLoggerCapture log;
    std::vector<float> arrivals;
};

TEST_F(HTTPRequestSystemTest, RetriesAServerErrorWithGrowingWaitsThenReturnsTheBody) {
    std::atomic<int> calls{0};
    server.Route("POST", "/track", [&](const LoopbackRequest&) {
        // Calls 1 to 4 get a 500 and call 5 a 200, so five requests make four waits.
        return ++calls <= 4 ? LoopbackResponse::Of(500, "busy") : LoopbackResponse::Of(200, "accepted");
    });
    auto task = system.SendRequest(server.Url("/track"), "{\"event\":1}", "Reporter", {});
    RunUntilDone(task);

    EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{true, "accepted"}));
    // Stops the test here on a wrong count, because the loop below reads one element past its
    // index.
    ASSERT_EQ(arrivals.size(), 5u);
    const float expected[] = {1, 2, 4, 8};
    // The tolerance of 0.3 s equals six of the 50 ms frames, while the waits themselves double
    // from 1 to 8 s.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(arrivals[i + 1] - arrivals[i], expected[i], 0.3) << i;

    std::vector<std::string> retries;
    for (const auto& line : log.Messages(LogLevel::Warning))
        if (line.find("Failed request") != std::string::npos) retries.push_back(line);
    ASSERT_EQ(retries.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(retries[i], "[Reporter] Failed request " + server.Url("/track") + " - retry in " +
                                  std::to_string(static_cast<int>(expected[i])) + " seconds:\n{\"event\":1}.");
    // The last request is the fifth try, so this also shows that a retry sends the full body
    // again.
    const auto received = server.Received();
    EXPECT_EQ(received.back().body, "{\"event\":1}");
    EXPECT_EQ(received.back().Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_TRUE(log.Contains("Request sent " + server.Url("/track") + "\n{\"event\":1}."));
}

TEST_F(HTTPRequestSystemTest, NoContentAndNotModifiedSucceedAtOnce) {
    for (int status : {204, 304}) {
        const std::string path = "/s" + std::to_string(status);
        server.Route("POST", path, LoopbackResponse::Of(status));
        // The overload with the flag, here false, and custom headers: the request carries X-Key
        // and no Content-Type, while the shorter overload used in the retry test sends the JSON
        // one.
        auto task = system.SendRequest(server.Url(path), "x", "Owner", false, IHTTPRequestSystem::Headers{{"X-Key", "k"}}, {});
        RunUntilDone(task);
        EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{true, ""})) << status;
    }
    const auto received = server.Received();
    // Two statuses and two requests: neither answer, though it has no body, led to a retry.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Header("X-Key"), "k");
    EXPECT_FALSE(received[0].Header("Content-Type").has_value());
}

TEST_F(HTTPRequestSystemTest, FiveClientErrorsEndWithoutTheErrorBody) {
    server.Route("POST", "/bad", LoopbackResponse::Of(400, "bad request"));
    IHTTPRequest request{server.Url("/bad"), "body", "Owner", true, {}, {}};
    auto task = system.Invoke(request).task;
    RunUntilDone(task);

    EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{false, ""}));
    // Five tries in all, even for a client error. The waits between them are 1, 2, 4 and 8 s; the
    // line naming 16 seconds belongs to the fifth failure, after which no sixth request arrives.
    EXPECT_EQ(server.ReceivedCount(), 5u);
    EXPECT_TRUE(log.Contains("[Owner] Failed request " + server.Url("/bad") + " - retry in 16 seconds:\nbody."));
}

// Each try is held to the limits: a body past the cap fails it at once, and a server that trickles
// or never answers costs one deadline per try, after which the next try goes out.
TEST_F(HTTPRequestSystemTest, EveryTryEndsAtItsCapOrDeadline) {
    // One second per try and 1024 bytes per body, the same size the hostile answers are built
    // around.
    HTTPRequestSystem limited({1, 1024});
    for (testsupport::Hostile kind : testsupport::AllHostile()) {
        SCOPED_TRACE(testsupport::HostileName(kind));
        const std::string path = std::string("/") + std::to_string(static_cast<int>(kind));
        server.Route("POST", path, testsupport::HostileAnswer(kind, 1024, "1"));
        // The server is shared by all kinds, so each round counts from here.
        const size_t before = server.ReceivedCount();
        platform::CancellationTokenSource source;
        auto task = limited.SendRequest(server.Url(path), "[]", "Owner", source.Token());
        // Bodies over the cap fail without using up the deadline, so all five tries can be run
        // through with the clock held during transfers.
        if (kind == testsupport::Hostile::TooMuchDeclared || kind == testsupport::Hostile::TooMuchStreamed) {
            RunUntilDone(task);
            EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{false, ""}));
            EXPECT_EQ(server.ReceivedCount() - before, 5u);
            continue;
        }
        const auto started = std::chrono::steady_clock::now();
        // A second request proves that the first try was given up. It can't come before the
        // one-second deadline, hence the lower bound of 900 ms; the upper bound leaves room for
        // the wait before the retry.
        ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return server.ReceivedCount() - before >= 2; }));
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_GE(took, std::chrono::milliseconds(900));
        EXPECT_LT(took, std::chrono::milliseconds(3500));
        // Ends the remaining tries early, as each would cost another deadline. A cancelled request
        // still completes with the ordinary failed answer, not with an exception.
        source.Cancel();
        RunUntilDone(task);
        EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{false, ""}));
    }
}

TEST_F(HTTPRequestSystemTest, CancelledBeforeTheFirstTrySendsNothing) {
    platform::CancellationTokenSource source;
    source.Cancel();
    auto task = system.SendRequest(server.Url("/none"), "x", "Owner", source.Token());
    // No frame has been stepped, so the task must already be complete when SendRequest returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), (IHTTPRequestSystem::Answer{false, ""}));
    EXPECT_EQ(server.ReceivedCount(), 0u);
}

}  // namespace

}  // namespace quorvex::tests::HTTPRequestSystemTest
