#include "Game/Social/CountryDetectionService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"
#include "support/HostileAnswers.h"

using namespace quorvex;
namespace quorvex::tests::CountryDetectionServiceTest {

using platform::LoopbackResponse;

namespace {

struct CountryDetection : ::testing::Test {
    platform::Runtime runtime;
    platform::LoopbackServer server;

    CountryDetection() { CountryDetectionService::Configure({server.Url("/json"), 10, "US", "United States"}); }
    ~CountryDetection() override { CountryDetectionService::Configure({}); }

    CountryDetectionResult Detect() {
        auto task = CountryDetectionService::DetectPlayerCountryAsync({});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
};

}  // namespace

TEST_F(CountryDetection, AnswersTheCountryOrTheFallbackWithTheReason) {
    struct Case {
        int status;
        const char* body;
        bool success;
        const char* code;
        const char* name;
        const char* error;  // prefix
    };
    const Case cases[] = {
        {200, R"({"countryCode": "de", "countryName": "Germany", "cityName": "Berlin"})", true, "DE", "Germany", nullptr},
        {200, R"({"countryCode": "de", "countryName": ""})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "D1", "countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "DEU", "countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, "<html>", false, "US", "United States", "Failed to parse API response: "},
        {503, "busy", false, "US", "United States", "API request failed: "},
    };
    platform::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Route("GET", "/json", LoopbackResponse::Of(c.status, c.body));
        const auto result = Detect();
        EXPECT_EQ(result.IsSuccess, c.success);
        EXPECT_EQ(result.CountryCode, c.code);
        EXPECT_EQ(result.CountryName, c.name);
        if (c.error) {
            ASSERT_TRUE(result.ErrorMessage);
            EXPECT_EQ(result.ErrorMessage->rfind(c.error, 0), 0u) << *result.ErrorMessage;
        } else {
            EXPECT_FALSE(result.ErrorMessage);
        }
    }
    EXPECT_EQ(server.ReceivedCount(), std::size(cases));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CountryDetection, OfflineOrWithoutAnAddressNothingIsAsked) {
    runtime.device().reachability = platform::NetworkReachability::NotReachable;
    auto offline = Detect();
    EXPECT_EQ(*offline.ErrorMessage, "No internet connection");
    EXPECT_EQ(offline.CountryCode, "US");
    runtime.device().reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    CountryDetectionService::Configure({});
    auto unset = Detect();
    EXPECT_FALSE(unset.IsSuccess);
    EXPECT_EQ(unset.CountryName, "United States");
    EXPECT_EQ(server.ReceivedCount(), 0u);
}

// The shipped timeout is 10 s; a shorter one shows the same answer without the wait.
TEST_F(CountryDetection, AStalledServiceAnswersTheTransportFailure) {
    EXPECT_EQ(GeolocationSettings{}.timeoutSeconds, 10);
    CountryDetectionService::Configure({server.Url("/json"), 1, "US", "United States"});
    LoopbackResponse stalled = LoopbackResponse::Of(200, R"({"countryCode": "de", "countryName": "Germany"})");
    stalled.stall = std::chrono::milliseconds(3000);
    server.Route("GET", "/json", stalled);
    const auto result = Detect();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.ErrorMessage->rfind("API request failed: ", 0), 0u);
    EXPECT_EQ(result.CountryCode, "US");
}

TEST_F(CountryDetection, AnAnswerPastItsCapOrDeadlineAnswersTheFallback) {
    CountryDetectionService::Configure({server.Url("/json"), 1, "US", "United States", 1024});
    for (testsupport::Hostile kind : testsupport::AllHostile()) {
        SCOPED_TRACE(testsupport::HostileName(kind));
        server.Route("GET", "/json", testsupport::HostileAnswer(kind, 1024, R"({"countryCode": "de", "countryName": ")"));
        const auto started = std::chrono::steady_clock::now();
        const auto result = Detect();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.ErrorMessage.value_or("").rfind("API request failed: ", 0), 0u) << result.ErrorMessage.value_or("");
        EXPECT_EQ(result.CountryCode, "US");
    }
}

}  // namespace quorvex::tests::CountryDetectionServiceTest
