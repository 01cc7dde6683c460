/*
 * Checks that country detection gives either the country a geolocation service answered or the
 * configured fallback together with a reason. A loopback server plays the service, and the
 * fixture's Detect steps the runtime until the request is done. The service's settings are static,
 * so the fixture sets them before each test and resets them afterwards; single tests override them
 * for shorter limits. Covered are odd answers, no network, no address, a stalled reply and replies
 * past the size or time limit.
 */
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
    // A new server for each test, so ReceivedCount starts at 0 and counts only that test's
    // requests.
    platform::LoopbackServer server;

    CountryDetection() { CountryDetectionService::Configure({server.Url("/json"), 10, "US", "United States"}); }
    // The settings outlive the fixture; without this reset, later code in the process would keep
    // the address of a server that is gone.
    ~CountryDetection() override { CountryDetectionService::Configure({}); }

    // Nothing else drives the runtime here, so the loop steps it until the task completes. The 20
    // s limit lies above the 10 s request timeout, so a slow request ends through its own timeout
    // first and the limit only stops a hang.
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
    // Both long bodies are named variables because Case keeps bare pointers: a temporary's c_str()
    // would dangle once the table is built.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const std::string huge = R"({"countryCode": "de", "countryName": ")" + std::string(60000, 'G') + R"("})";
    // Failures fall into three groups. Text that isn't a JSON object, or a field of the wrong type
    // such as 49, is a parse failure. A well-formed object with a missing, null or unacceptable
    // value is invalid data. A 503 is a request failure whose body isn't parsed. An accepted code
    // has two letters and is upper-cased, "de" to "DE", while "D1" and "DEU" are refused.
    const Case cases[] = {
        {200, R"({"countryCode": "de", "countryName": "Germany", "cityName": "Berlin"})", true, "DE", "Germany", nullptr},
        // A code the flag table lacks is kept; the screens show the default flag for it.
        {200, R"({"countryCode": "xx", "countryName": "Nowhere"})", true, "XX", "Nowhere", nullptr},
        {200, R"({"countryCode": "de", "countryName": ""})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "de", "countryName": null})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "D1", "countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "DEU", "countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryName": "Germany"})", false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": "de", "countryName": "<color=red>Germany</color>"})", false, "US", "United States",
         "Invalid country data received"},
        {200, "{\"countryCode\": \"de\", \"countryName\": \"Ger\\nmany\"}", false, "US", "United States", "Invalid country data received"},
        {200, huge.c_str(), false, "US", "United States", "Invalid country data received"},
        {200, R"({"countryCode": 49, "countryName": "Germany"})", false, "US", "United States", "Failed to parse API response: "},
        {200, R"({"countryCode": "de", "countryName": {"en": "Germany"}})", false, "US", "United States", "Failed to parse API response: "},
        {200, R"([{"countryCode": "de", "countryName": "Germany"}])", false, "US", "United States", "Failed to parse API response: "},
        {200, "", false, "US", "United States", "Failed to parse API response: "},
        {200, deep.c_str(), false, "US", "United States", "Failed to parse API response: "},
        {200, "<html>", false, "US", "United States", "Failed to parse API response: "},
        {503, "busy", false, "US", "United States", "API request failed: "},
    };
    platform::LogCapture log;
    for (const Case& c : cases) {
        // Cut to 80 characters, as two of the bodies are about 60,000 characters long.
        SCOPED_TRACE(std::string(c.body).substr(0, 80));
        // Replaces the answer of the previous case on the same path.
        server.Route("GET", "/json", LoopbackResponse::Of(c.status, c.body));
        const auto result = Detect();
        EXPECT_EQ(result.IsSuccess, c.success);
        EXPECT_EQ(result.CountryCode, c.code);
        EXPECT_EQ(result.CountryName, c.name);
        if (c.error) {
            ASSERT_TRUE(result.ErrorMessage);
            // rfind with position 0 is a prefix test; what follows the prefix varies with the
            // failure.
            EXPECT_EQ(result.ErrorMessage->rfind(c.error, 0), 0u) << *result.ErrorMessage;
        } else {
            EXPECT_FALSE(result.ErrorMessage);
        }
    }
    // Exactly one request for each case, so a failure, the 503 included, is not retried.
    EXPECT_EQ(server.ReceivedCount(), std::size(cases));
    // One line a run names the fallback; it repeats no value of the answer.
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u) << lines.back().condition;
    const std::string& line = lines[0].condition;
    // The third case is the first to fall back, so its empty countryName is the reason logged, and
    // the later failures add no line. Reordering the cases changes this text.
    EXPECT_EQ(line.rfind("[CountryDetectionService] The geolocation answer was not used (countryName is empty", 0), 0u) << line;
    EXPECT_NE(line.find("falls back to US (United States)"), std::string::npos) << line;
    EXPECT_EQ(lines[0].type, platform::LogType::Warning);
}

TEST_F(CountryDetection, OfflineOrWithoutAnAddressNothingIsAsked) {
    // Reachability is checked before a request is made, so the reason is the missing connection
    // and not a transport error.
    runtime.device().reachability = platform::NetworkReachability::NotReachable;
    auto offline = Detect();
    EXPECT_EQ(*offline.ErrorMessage, "No internet connection");
    EXPECT_EQ(offline.CountryCode, "US");
    runtime.device().reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The network is back, so only the missing address can stop the request now. The fallback
    // country still comes out because the default settings carry it.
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
    // The body is a valid answer, so if the timeout didn't apply, the result would be a success
    // for Germany and the test would fail.
    LoopbackResponse stalled = LoopbackResponse::Of(200, R"({"countryCode": "de", "countryName": "Germany"})");
    // Three times the 1 s timeout, a clear margin on a slow machine.
    stalled.stall = std::chrono::milliseconds(3000);
    server.Route("GET", "/json", stalled);
    const auto result = Detect();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.ErrorMessage->rfind("API request failed: ", 0), 0u);
    EXPECT_EQ(result.CountryCode, "US");
}

TEST_F(CountryDetection, AnAnswerPastItsCapOrDeadlineAnswersTheFallback) {
    // The last value caps the answer at 1024 bytes, and the 1 s timeout covers answers that don't
    // end in time.
    CountryDetectionService::Configure({server.Url("/json"), 1, "US", "United States", 1024});
    for (testsupport::Hostile kind : testsupport::AllHostile()) {
        SCOPED_TRACE(testsupport::HostileName(kind));
        // The text stops inside the countryName string, so on its own it is never a complete
        // answer that could be accepted.
        server.Route("GET", "/json", testsupport::HostileAnswer(kind, 1024, R"({"countryCode": "de", "countryName": ")"));
        const auto started = std::chrono::steady_clock::now();
        const auto result = Detect();
        // Leaves 2.5 s above the timeout for slow machines, yet is far below the 20 s Detect would
        // wait, so a limit that doesn't take effect is noticed.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
        EXPECT_FALSE(result.IsSuccess);
        // A missing message becomes empty text and fails the prefix check, so the loop goes on to
        // the other kinds.
        EXPECT_EQ(result.ErrorMessage.value_or("").rfind("API request failed: ", 0), 0u) << result.ErrorMessage.value_or("");
        EXPECT_EQ(result.CountryCode, "US");
    }
}

}  // namespace quorvex::tests::CountryDetectionServiceTest
