/*
 * Checks the text that the console analytics reporter logs, one message for each call. A table
 * pairs each call with its full expected message, and one loop runs every row on a new reporter
 * under its own log capture, so rows cannot see each other's output. A second test reads the text
 * forms of single values straight from the static TextOf, with no reporter or log.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "App/Analytics/Reporter/ConsoleAnalyticsReporter.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

namespace quorvex::tests::ConsoleAnalyticsReporterTest {

namespace {

// The name labels a failing row. The calls capture the test's maps by reference, so the table must
// not outlive them.
struct CarCase {
    const char* name;
    std::function<void(ConsoleAnalyticsReporter&)> call;
    std::string line;
};

}  // namespace

TEST(ConsoleAnalyticsReporter, WritesOneInformationLinePerCall) {
    const AnyMap user{{"os", std::string("test")}, {"app_version", 1.2}};
    const AnyMap event{{"a", int32_t{1}}};
    const AnyMap supers{{"a", int32_t{2}}, {"b", int32_t{3}}};
    const AnyMap onlyB{{"b", int32_t{3}}};
    const AnyMap onlyA{{"a", int32_t{2}}};
    const AnyMap empty;
    // The key is there but its value is empty. It prints as "x=", with nothing after the sign, and
    // is not left out.
    const AnyMap absent{{"x", std::any()}};
    const std::vector<CarCase> cases = {
        {"identify", [&](auto& r) { r.Identify("player-1", user, empty); },
         "[Analytics/Mock] Identify id=player-1 (User={os=test, app_version=1.2})"},
        {"identify adds the super properties the user has not", [&](auto& r) { r.Identify("p", event, supers); },
         "[Analytics/Mock] Identify id=p (User={a=1, b=3})"},
        {"an event property hides the super property", [&](auto& r) { r.ReportEvent("e", &event, &supers, false); },
         "[Analytics/Mock] Event `e` {a=1, b=3}\nImmediate:False"},
        {"an empty event map keeps its separator", [&](auto& r) { r.ReportEvent("e", &empty, &onlyB, true); },
         "[Analytics/Mock] Event `e` {, b=3}\nImmediate:True"},
        {"a missing event map has none", [&](auto& r) { r.ReportEvent("e", nullptr, &onlyB, false); },
         "[Analytics/Mock] Event `e` {b=3}\nImmediate:False"},
        {"every super property excluded", [&](auto& r) { r.ReportEvent("e", &event, &onlyA, false); },
         "[Analytics/Mock] Event `e` {a=1, }\nImmediate:False"},
        {"an absent value inside identify", [&](auto& r) { r.Identify("p", absent, empty); },
         "[Analytics/Mock] Identify id=p (User={x=})"},
        {"an absent value in a set", [&](auto& r) { r.SetUserProperty("x", std::any()); }, "[Analytics/Mock] Set UserProperty [x, ]"},
        {"a set", [&](auto& r) { r.SetUserProperty("level", int64_t{12}); }, "[Analytics/Mock] Set UserProperty [level, 12]"},
        {"an unset", [&](auto& r) { r.UnsetUserProperty("level"); }, "[Analytics/Mock] Unset UserProperty [level]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLoggerCapture capture;
        ConsoleAnalyticsReporter reporter("Mock");
        c.call(reporter);
        // Comparing the whole list also catches a second message or none at all. The line break
        // before "Immediate" lies inside a single message.
        EXPECT_EQ(capture.Messages(LogLevel::Information), (std::vector<std::string>{c.line}));
    }
}

TEST(ConsoleAnalyticsReporter, ShowsListsMapsAndFlagsByTheirTextForms) {
    EXPECT_EQ(ConsoleAnalyticsReporter::TextOf(std::any(true)), "True");
    EXPECT_EQ(ConsoleAnalyticsReporter::TextOf(std::any(0.5f)), "0.5");
    EXPECT_EQ(ConsoleAnalyticsReporter::TextOf(std::any(std::vector<std::string>{"a", "b"})), "[a, b]");
    EXPECT_EQ(ConsoleAnalyticsReporter::TextOf(std::any(AnyMap{{"k", std::string("v")}})), "{k=v}");
}

}  // namespace quorvex::tests::ConsoleAnalyticsReporterTest
