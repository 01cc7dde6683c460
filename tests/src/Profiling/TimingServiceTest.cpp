/*
 * Checks what the timing service sends and logs, byte by byte where the message format matters.
 * The tests step the runtime to move time on, so expected starts and ends follow from frame
 * counts. Samples wait until FlushStartupData; the identifiers message then goes first and the
 * waiting samples follow once it is answered, after which new ones leave as they finish. One test
 * talks to a loopback server, the next two read the requests recorded by a scripted transport, and
 * the last reads the log.
 */
#include "Profiling/TimingService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/FakeTransport.h"
#include "platform/web/LoopbackServer.h"
#include "platform/web/WebRequest.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/RealTimeSteps.h"

using namespace quorvex;

namespace quorvex::tests::TimingServiceTest {

namespace {

#ifdef NDEBUG
// The identifiers message carries this byte, and the service has to be built with the same NDEBUG
// setting as the test for the two to agree.
constexpr uint8_t DebugByte = 0;
#else
constexpr uint8_t DebugByte = 1;
#endif

struct Session : TimingService::SessionIdProvider {
    SessionIdResponse Invoke(const SessionIdRequest&) override { return {"s-1"}; }
};

struct Device : TimingService::DeviceInfoProvider {
    DeviceInfoResponse Invoke(const DeviceInfoRequest&) override {
        DeviceInfoResponse info;
        // Version and build number go out joined as 2.3.117; the third text, beta, is not in the
        // expected message.
        info.appVersion = {"2.3", "117", "beta"};
        info.engineVersion = "2022.3.7";
        info.deviceName = "Pixel";
        // Long enough that its length no longer fits in seven bits: 130 is 2 + 1 * 128, written as
        // 0x82 (2 with the continuation bit set) and then 0x01.
        info.deviceModel = std::string(130, 'M');
        info.operatingSystem = "OS";
        return info;
    }
};

using Bytes = std::vector<uint8_t>;

void Append(Bytes& bytes, std::initializer_list<uint8_t> more) { bytes.insert(bytes.end(), more); }
void AppendText(Bytes& bytes, const std::string& text) {
    // Every text here is shorter than 128 bytes: its length is one byte.
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
void AppendDouble(Bytes& bytes, double value) {
    uint8_t raw[8];
    std::memcpy(raw, &value, 8);
    bytes.insert(bytes.end(), raw, raw + 8);
}
Bytes TraceBytes(const std::string& category, const std::string& name, double start, double end) {
    // The second byte is the message type, 1 for a trace and 0 for identifiers.
    Bytes bytes{1, 1};
    AppendText(bytes, "s-1");
    AppendText(bytes, category);
    AppendText(bytes, name);
    AppendDouble(bytes, start);
    AppendDouble(bytes, end);
    return bytes;
}
Bytes BodyOf(const platform::LoopbackRequest& request) { return Bytes(request.body.begin(), request.body.end()); }
Bytes BodyOf(const platform::FakeTransport::Sent& sent) { return Bytes(sent.body.begin(), sent.body.end()); }

std::shared_ptr<TimingService> Make(ProfilingConfiguration configuration) {
    return std::make_shared<TimingService>(configuration, std::make_shared<Session>(), std::make_shared<Device>());
}

void Frames(platform::Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) runtime.Step();
}

// Routes every request through a scripted transport for the test's life.
struct Scripted {
    std::shared_ptr<platform::FakeTransport> transport = std::make_shared<platform::FakeTransport>();
    // Members are set up before the constructor body runs, so this keeps the old transport before
    // SetTransport replaces it, and the destructor can put it back for later tests.
    std::shared_ptr<platform::IWebTransport> previous = platform::WebRequest::Transport();
    Scripted() { platform::WebRequest::SetTransport(transport); }
    ~Scripted() { platform::WebRequest::SetTransport(previous); }
};

}  // namespace

TEST(TimingService, StartUpReportGoesByPutToTheServerInTracedOrder) {
    platform::LoopbackServer server;
    server.Route("PUT", "/time/report", platform::LoopbackResponse::Of(204));
    platform::Runtime runtime;
    Frames(runtime, 30);  // 30 frames of 1/60 s: 0.500 s once cut to milliseconds
    TimingService::OnSubsystemRegistration();
    Frames(runtime, 30);
    TimingService::OnBeforeSceneLoad();
    Frames(runtime, 30);
    TimingService::OnAfterSceneLoad();

    auto service = Make({server.address() + "/", false, true});
    const double initStart = TimingService::GetTime();
    auto sample = service->Trace("Cache", "Load");
    Frames(runtime, 15);
    // 15 frames at 60 a second make 0.25 s, so this sample runs from 1.5 to 1.75.
    EXPECT_DOUBLE_EQ(sample->GetElapsed(), 0.25);
    sample->Dispose();
    Frames(runtime, 3);
    // A second Dispose, at 1.8 s, must neither send the sample again nor move its end from 1.75.
    sample->Dispose();
    service->RecordAppInitializeEnd(initStart);
    service->FlushStartupData();

    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return server.ReceivedCount() >= 6; }));
    // Extra frames after the sixth request give an unwanted seventh time to turn up before the
    // count is checked.
    Frames(runtime, 5);
    auto received = server.Received();
    ASSERT_EQ(received.size(), 6u);
    for (auto& request : received) {
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.path, "/time/report");
        EXPECT_EQ(request.Header("Content-Type"), "application/octet-stream");
    }

    Bytes identifiers{1, 0};
    AppendText(identifiers, "s-1");
    AppendText(identifiers, "2.3.117");
    AppendText(identifiers, "2022.3.7");
    identifiers.push_back(DebugByte);
    AppendText(identifiers, "Pixel");
    Append(identifiers, {0x82, 0x01});  // 130 in two groups of seven bits
    identifiers.insert(identifiers.end(), 130, 'M');
    AppendText(identifiers, "OS");
    EXPECT_EQ(BodyOf(received[0]), identifiers);

    // 1.5 s and 1.75 s: 00 00 00 00 00 00 F8 3F and 00 00 00 00 00 00 FC 3F.
    Bytes cacheLoad{1, 1, 3, 's', '-', '1', 5, 'C', 'a', 'c', 'h', 'e', 4, 'L', 'o', 'a', 'd'};
    // Written out by hand to pin the byte order, lowest byte first; AppendDouble copies the order
    // of the machine running the test.
    Append(cacheLoad, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0xFC, 0x3F});
    // The traces leave one after another but may overtake each other on the way.
    std::vector<Bytes> traces;
    for (size_t i = 1; i < received.size(); ++i) traces.push_back(BodyOf(received[i]));
    std::vector<Bytes> expected{cacheLoad, TraceBytes("Engine", "Native Boot (Engine Initialization)", 0.0, 0.5),
                                TraceBytes("Engine", "Before Scene Load", 0.5, 1.0),
                                TraceBytes("Engine", "Main Scene Load", 1.0, 1.5),
                                TraceBytes("App", "Initialize App (Build Scope)", 1.5, 1.8)};
    // Both sides are sorted, so arrival order is ignored while a missing, doubled or altered trace
    // still fails.
    std::sort(traces.begin(), traces.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(traces, expected);

    // Once drained, new samples go as they finish.
    service->Trace(TimingSampleData{"Level", "Start", 2.0, 2.5});
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return server.ReceivedCount() >= 7; }));
    EXPECT_EQ(BodyOf(server.Received()[6]), TraceBytes("Level", "Start", 2.0, 2.5));
    service->Dispose();
}

// An HTTP error is still an answer from the server, so reporting goes on after a 500; a connection
// error on the identifiers turns it off and nothing more is sent.
TEST(TimingService, AnErrorStatusStillEnablesTheDrainAFailedIdentifiersSendEndsReporting) {
    const std::string endpoint = "http://timing.test/time/report";
    struct Case {
        const char* name;
        platform::FakeTransport::Response identifiersAnswer;
        size_t sentAfterwards;
    };
    platform::FakeTransport::Response refused;
    refused.connectionError = "Cannot connect to destination host";
    const Case cases[] = {
        {"answered 500", {500, {}, "oops", 1, {}, false}, 4},
        {"no answer", refused, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLoggerCapture log;
        platform::Runtime runtime;
        Scripted web;
        web.transport->Script("PUT", endpoint, c.identifiersAnswer);
        auto service = Make({"http://timing.test/", false, true});
        // Traced before the flush, this sample has to wait behind the identifiers and so is the
        // second request.
        service->Trace(TimingSampleData{"Early", "One", 0, 0});
        service->FlushStartupData();
        Frames(runtime, 4);
        service->Trace(TimingSampleData{"Late", "Two", 0, 0});
        service->RecordFirstInteractiveFrame();
        Frames(runtime, 4);
        // Identifiers, then (when enabled) the early sample and the four start-up samples; the
        // first interactive frame goes at once, the late sample with the next drain.
        const auto& sent = web.transport->sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(BodyOf(sent[0])[1], TimingService::MESSAGE_TYPE_IDENTIFIERS);
        if (c.sentAfterwards == 1) {
            // Only the identifiers went out; the early, start-up, interactive-frame and late
            // messages never reach the transport.
            EXPECT_EQ(sent.size(), 1u);
            EXPECT_TRUE(log.Contains("[TimingService] Could not send identifiers message to remote timing service. "
                                     "Disabling timing report sending"));
            EXPECT_TRUE(log.Contains("[TimingService] WebRequestException : Cannot connect to destination host"));
        } else {
            // One identifiers message, the early sample, four start-up samples, the interactive
            // frame and the late sample: 1 + 1 + 4 + 1 + 1.
            ASSERT_EQ(sent.size(), 8u);
            EXPECT_EQ(BodyOf(sent[1]), TraceBytes("Early", "One", 0, 0));
            const char* startUp[] = {"Native Boot (Engine Initialization)", "Before Scene Load", "Main Scene Load",
                                     "Initialize App (Build Scope)"};
            // The start-up hooks are not called in this test, so the names are matched and the
            // times left alone.
            for (int i = 0; i < 4; ++i) {
                std::string body = sent[2 + i].body;
                EXPECT_NE(body.find(startUp[i]), std::string::npos) << i;
            }
            // Two leading bytes, then s-1 as a length byte and three characters, then one double:
            // 14 bytes.
            EXPECT_EQ(BodyOf(sent[6]).size(), 2u + 4u + 8u);
            EXPECT_EQ(BodyOf(sent[6])[1], TimingService::MESSAGE_TYPE_FIRST_INTERACTIVE_FRAME);
            EXPECT_EQ(BodyOf(sent[7]), TraceBytes("Late", "Two", 0, 0));
        }
        service->Dispose();
    }
}

TEST(TimingService, NothingLeavesTheDeviceUnlessSendingIsSwitchedOnWithAnAddress) {
    struct Case {
        ProfilingConfiguration configuration;
    };
    // The second field of the configuration switches logging and the third sending, so the middle
    // case has an address but only logs.
    const Case cases[] = {
        {ProfilingConfiguration{}},
        {{"http://timing.test/", true, false}},
        {{"", false, true}},
    };
    for (const auto& c : cases) {
        platform::Runtime runtime;
        Scripted web;
        auto service = Make(c.configuration);
        service->Trace("Cache", "Load")->Dispose();
        service->RecordFirstInteractiveFrame();
        service->FlushStartupData();
        Frames(runtime, 5);
        EXPECT_TRUE(web.transport->sent().empty()) << c.configuration.serverUrl;
        service->Dispose();
    }
}

TEST(TimingService, LoggedSamplesShowWholeMilliseconds) {
    GameLoggerCapture log;
    platform::Runtime runtime;
    auto service = Make({"", true, false});
    // 1.2345678 s is cut, not rounded, to 1.234. The end at 2.2351678 is cut to 2.235, and the
    // length shown is the gap between the two, 1.001 s or 1,001 ms.
    runtime.Step(1.2345678);
    auto sample = service->Trace("Scene", "Hub");
    runtime.Step(1.0006);
    sample->Dispose();
    EXPECT_TRUE(log.Contains("[TimingService] Timing Scene/Hub (1.234s -> 2.235s) [1,001ms]")) << log.Lines().back().message;
}

}  // namespace quorvex::tests::TimingServiceTest
