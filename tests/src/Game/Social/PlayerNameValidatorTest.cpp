/*
 * Checks how a player name is judged, first by local rules and then, on request, by a profanity
 * service reached over HTTP. The plain tests call the local rules directly. The fixture tests
 * route a prepared answer on a loopback server, start ValidateNameWithAPI and step the runtime
 * until its task ends, then compare the message, the requests received and the log. The service
 * settings are static, so the fixture sets them before a test body and clears them afterwards.
 */
#include "Game/Social/PlayerNameValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"
#include "support/HostileAnswers.h"

#include "Game/Social/ProfanityAPIService.h"

using namespace quorvex;
namespace quorvex::tests::PlayerNameValidatorTest {

using platform::LoopbackRequest;
using platform::LoopbackResponse;

namespace {

// Shared by the rows and tests where the check could not be completed, so a failing server, an
// unreadable answer and a missed deadline must look the same to the player.
constexpr const char* kOffline = "Unable to validate name. Please check your internet connection and try again.";

// Members are built before the constructor body, so the server's address exists when Configure
// needs it, and the destructor body runs while the server is still alive. Clearing the settings
// there keeps a later test from sending requests to a server that is gone.
struct ProfanityService : ::testing::Test {
    platform::Runtime runtime;
    platform::LoopbackServer server;
    platform::LogCapture log;

    ProfanityService() { ProfanityAPIService::Configure({server.Url("/check"), 5}); }
    ~ProfanityService() override { ProfanityAPIService::Configure({}); }

    // Drives the task by stepping the runtime on the calling thread, about once a millisecond,
    // until it completes. The 20-second limit ends the loop for a task that does not finish, which
    // then fails the expectation, and the steady clock keeps changes of the system time out of the
    // measurement.
    template <typename T>
    T Await(platform::Task<T> task) {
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

TEST(PlayerNameValidator, TheLocalRulesTrimCountAndFoldLookAlikes) {
    struct Case {
        const char* name;
        const char* message;
    };
    // Lengths count after trimming: "  Ab  " is six characters but only two remain. Look-alike
    // digits are decoded before the word check, so K1ller reads as "killer" and is refused, while
    // Ki11er reads as "kiiier" and passes.
    const Case cases[] = {
        {"   \t ", "Name cannot be empty"},
        {"  Ab  ", "Name must be at least 3 characters"},
        {"Abc", "Name is valid"},
        {"Abcdefghijklm", "Name is valid"},
        {"Abcdefghijklmn", "Name cannot exceed 13 characters"},
        {"Bob!", "Name can only contain letters, numbers, spaces, hyphens, underscores, and dots"},
        {"Zoë", "Name can only contain letters, numbers, spaces, hyphens, underscores, and dots"},
        {"Diego", "Name contains inappropriate content"},
        {"Skill", "Name contains inappropriate content"},
        {"Sk_ill", "Name contains inappropriate content"},
        {"s.k.i.l.l", "Name contains inappropriate content"},
        {"K1ller", "Name contains inappropriate content"},
        {"STAFF", "Name contains inappropriate content"},
        {"Ki11er", "Name is valid"},
        {"Two  Words", "Name is valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PlayerNameValidator::ValidateName(c.name);
        EXPECT_EQ(result.ErrorMessage, c.message);
        // The std::string makes this a comparison of text; two bare pointers would compare
        // addresses.
        EXPECT_EQ(result.IsValid, std::string(c.message) == "Name is valid");
        EXPECT_EQ(result.ValidatedName.has_value(), result.IsValid);
    }
    EXPECT_EQ(*PlayerNameValidator::ValidateName("  Two  Words ").ValidatedName, "Two  Words");
}

TEST(PlayerNameValidator, LengthsCountUtf16Units) {
    EXPECT_EQ(PlayerNameValidator::Utf16Length("Zoë"), 3);
    EXPECT_EQ(PlayerNameValidator::Utf16Length("\xF0\x9F\x98\x80"), 2);  // one emoji outside the basic plane
    EXPECT_EQ(PlayerNameValidator::Utf16Length("ab\xF0\x9F\x98\x80"), 4);
    // Too short by its units, so the length rule answers before the character rule.
    EXPECT_EQ(PlayerNameValidator::ValidateName("\xF0\x9F\x98\x80").ErrorMessage, "Name must be at least 3 characters");
    EXPECT_EQ(PlayerNameValidator::DecodeLeetSpeak("1@3$70"), "iaesto");
    EXPECT_EQ(PlayerNameValidator::NormalizeName("a b.c-d_e"), "abcde");
}

TEST_F(ProfanityService, TheServiceDecidesOnlyAValidLocalName) {
    struct Case {
        const char* name;
        bool useAPI;
        const char* answer;  // null: not asked
        const char* message;
    };
    // Both strings must outlive the table, whose rows keep only their c_str() pointers.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const std::string huge = R"({"isProfanity": "Robin)" + std::string(60000, 'x') + R"("})";
    // A missing or null verdict counts as no profanity, but a verdict of another type, a root that
    // is not an object or broken JSON counts as no answer and blocks the name.
    const Case cases[] = {
        {"Bob!", true, nullptr, "Name can only contain letters, numbers, spaces, hyphens, underscores, and dots"},
        {"Robin", false, nullptr, "Name is valid"},
        {"Robin", true, R"({"isProfanity": true, "score": 0.9})", "Name contains inappropriate content (detected by content filter)"},
        {"Robin", true, R"({"isProfanity": false})", "Name is valid"},
        {"Robin", true, R"({"score": 0.1})", "Name is valid"},
        {"Robin", true, R"({"isProfanity": null})", "Name is valid"},
        {"Robin", true, "not json", kOffline},
        {"Robin", true, "", kOffline},
        {"Robin", true, R"({"isProfanity": "false"})", kOffline},
        {"Robin", true, R"({"isProfanity": 0})", kOffline},
        {"Robin", true, R"({"isProfanity": [false]})", kOffline},
        {"Robin", true, R"([{"isProfanity": false}])", kOffline},
        {"Robin", true, deep.c_str(), kOffline},
        {"Robin", true, huge.c_str(), kOffline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::string(c.answer ? c.answer : "-").substr(0, 80));
        // The server's count runs on through the whole loop, so each row is measured by the
        // difference.
        const size_t before = server.ReceivedCount();
        if (c.answer) server.Route("POST", "/check", LoopbackResponse::Of(200, c.answer));
        const auto result = Await(PlayerNameValidator::ValidateNameWithAPI(c.name, c.useAPI, {}));
        EXPECT_EQ(result.ErrorMessage, c.message);
        ASSERT_EQ(server.ReceivedCount() - before, c.answer ? 1u : 0u);
        if (c.answer) {
            const auto request = server.Received().back();
            EXPECT_EQ(request.body, R"({"message":"Robin"})");
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
        }
    }
    EXPECT_TRUE(log.Contains("[PlayerNameValidator] API detected profanity in: 'Robin'"));
    // An unreadable answer is told once, and nothing of an answer reaches the log.
    const auto warnings = log.Conditions(platform::LogType::Warning);
    // Eight rows above give an unreadable answer, yet one warning is expected; rfind from position
    // 0 matches only lines that begin with the text.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.rfind("[ProfanityAPIService] The profanity answer was not read", 0) == 0; }),
              1);
    EXPECT_FALSE(log.Contains("xxxxxxxx"));
    EXPECT_FALSE(log.Contains("[[[["));
}

TEST_F(ProfanityService, AFailingServiceNeverLetsANameThrough) {
    server.Route("POST", "/check", LoopbackResponse::Of(500, "down"));
    EXPECT_EQ(Await(PlayerNameValidator::ValidateNameWithAPI("Robin", true, {})).ErrorMessage, kOffline);
    EXPECT_TRUE(log.Contains("[PlayerNameValidator] API check failed: "));

    // This body would let the name pass if it were awaited to its end. Finishing below 6900 ms
    // shows that the deadline, not the 7000 ms answer, ended the check.
    LoopbackResponse stalled = LoopbackResponse::Of(200, R"({"isProfanity": false})");
    stalled.stall = std::chrono::milliseconds(7000);
    server.Route("POST", "/check", stalled);
    const auto started = std::chrono::steady_clock::now();
    const auto result = Await(PlayerNameValidator::ValidateNameWithAPI("Robin", true, {}));
    EXPECT_EQ(result.ErrorMessage, kOffline);
    EXPECT_FALSE(result.ValidatedName);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(6900));
}

TEST_F(ProfanityService, AnAnswerPastItsCapOrDeadlineFailsTheCheckAndNoAnswerIsLogged) {
    ProfanityAPIService::Configure({server.Url("/check"), 1, 1024});
    for (testsupport::Hostile kind : testsupport::AllHostile()) {
        SCOPED_TRACE(testsupport::HostileName(kind));
        // The prefix already says false, so a check that took its verdict from the start of an
        // unfinished answer would pass the name.
        server.Route("POST", "/check", testsupport::HostileAnswer(kind, 1024, R"({"isProfanity": false, "note": ")"));
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Await(PlayerNameValidator::ValidateNameWithAPI("Robin", true, {})).ErrorMessage, kOffline);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
    }
    // The same tight limits accept a small complete answer, so the failures above come from the
    // answers and not from the settings.
    server.Route("POST", "/check", LoopbackResponse::Of(200, R"({"isProfanity": false, "note": "echo of Robin"})"));
    EXPECT_EQ(Await(PlayerNameValidator::ValidateNameWithAPI("Robin", true, {})).ErrorMessage, "Name is valid");
    EXPECT_FALSE(log.Contains("echo of Robin"));
}

TEST_F(ProfanityService, ACancelledWaitIsNoVerdictAndAnEmptyTextIsNotSent) {
    LoopbackResponse stalled = LoopbackResponse::Of(200, R"({"isProfanity": false})");
    stalled.stall = std::chrono::milliseconds(3000);
    server.Route("POST", "/check", stalled);
    platform::CancellationTokenSource cancel;
    auto validation = PlayerNameValidator::ValidateNameWithAPI("Robin", true, cancel.Token());
    // One step lets the check begin, and the 3000 ms stall keeps it waiting, so the cancellation
    // comes before any answer.
    runtime.Step();
    cancel.Cancel();
    EXPECT_EQ(Await(std::move(validation)).ErrorMessage, "Validation was cancelled");

    const size_t before = server.ReceivedCount();
    const auto empty = Await(ProfanityAPIService::CheckTextAsync("", nullptr, {}));
    EXPECT_TRUE(empty.IsSuccess);
    EXPECT_FALSE(empty.ContainsProfanity);
    EXPECT_EQ(server.ReceivedCount(), before);
}

TEST_F(ProfanityService, WithoutAnAddressTheLocalRulesDecideAndThatIsLoggedOnce) {
    // Replaces the address the fixture has set; the server still runs, so its count of 0 shows
    // that nothing was sent.
    ProfanityAPIService::Configure({});
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Await(PlayerNameValidator::ValidateNameWithAPI("Robin", true, {})).IsValid);
    EXPECT_EQ(server.ReceivedCount(), 0u);
    size_t notes = 0;
    for (const auto& line : log.Lines()) notes += line.condition.find("local rules only") != std::string::npos;
    EXPECT_EQ(notes, 1u);
}

}  // namespace quorvex::tests::PlayerNameValidatorTest
