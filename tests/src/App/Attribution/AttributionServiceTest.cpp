#include "App/Attribution/AttributionService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/attribution/StandInAttribution.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

using namespace quorvex;

namespace quorvex::tests::AttributionServiceTest {

namespace {

// Flattens each recorded call into its name and arguments joined by spaces, for example "Revenue
// EUR 4.99", so that a whole sequence can be compared at once.
std::vector<std::string> KitCalls(const platform::StandInAttribution& kit) {
    std::vector<std::string> calls;
    for (const auto& call : kit.calls()) {
        std::string line = call.name;
        for (const auto& argument : call.arguments) line += " " + argument;
        calls.push_back(line);
    }
    return calls;
}

}  // namespace

TEST(AttributionServiceTest, InitialisesTheKitOnceAndHandsItIdentityEventsAndRevenue) {
    platform::Runtime runtime;
    auto kit = std::make_shared<platform::StandInAttribution>();
    AttributionService service(kit, false, false);
    platform::CancellationTokenSource run;
    auto first = service.Initialize(run.Token());
    // Repeating the call yields a completed task too, while the expected list below holds a single
    // "Initialize".
    auto second = service.Initialize(run.Token());
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());

    service.Invoke(AttributionIdentifyRequest{"player-7"});
    AttributionReportEventRequest event;
    event.eventName = "sng_chapter_complete";
    event.properties["chapter"] = int32_t{3};
    event.properties["trial"] = false;
    service.Invoke(event);
    service.Invoke(AttributionReportRevenueRequest{"EUR", 4.99, {}});
    // Attributes reach the kit as a third argument in JSON form; the empty map of the request
    // before adds no argument.
    service.Invoke(AttributionReportRevenueRequest{"EUR", 1.5, AnyMap{{"sku", std::string("gems_1")}}});

    EXPECT_EQ(service.customerId(), "player-7");
    EXPECT_EQ(KitCalls(*kit), (std::vector<std::string>{"Initialize", "SetCustomUserId player-7",
                                                        "Event sng_chapter_complete {\"chapter\":3,\"trial\":false}",
                                                        "Revenue EUR 4.99", "Revenue EUR 1.5 {\"sku\":\"gems_1\"}"}));
}

TEST(AttributionServiceTest, AKitThatFailsToStartFaultsTheTask) {
    platform::StandInAttribution::Script script;
    script.initializeFailure = "no attribution";
    AttributionService service(std::make_shared<platform::StandInAttribution>(script), false, false);
    platform::CancellationTokenSource run;
    auto start = service.Initialize(run.Token());
    ASSERT_TRUE(start.IsCompleted());
    // The failure is kept in the completed task and not thrown by Initialize, so a caller has to
    // look at the task to notice it.
    EXPECT_NE(start.Exception(), nullptr);
}

TEST(AttributionServiceTest, WithAnalyticsDisabledNoEventOrRevenueReachesTheKit) {
    auto kit = std::make_shared<platform::StandInAttribution>();
    // Initialize is not called, yet that is not why the list stays empty: the next test shows
    // requests reaching a kit that was not initialised either. The first flag makes the
    // difference.
    AttributionService service(kit, true, true);
    service.Invoke(AttributionReportEventRequest{"sng_complete_registration", {}});
    service.Invoke(AttributionReportRevenueRequest{"USD", 2.0, {}});
    EXPECT_TRUE(kit->calls().empty());
}

// The two paths differ on purpose in these expectations: a refused revenue call is caught and
// logged, while a refused event throws out of Invoke, so whoever sends events must be ready for
// the exception.
TEST(AttributionServiceTest, RevenueFailuresAreLoggedWhileEventFailuresReachTheCaller) {
    platform::StandInAttribution::Script script;
    script.eventFailure = "event refused";
    script.revenueFailure = "revenue refused";
    AttributionService service(std::make_shared<platform::StandInAttribution>(script), false, false);
    GameLoggerCapture log;
    EXPECT_NO_THROW(service.Invoke(AttributionReportRevenueRequest{"USD", 2.0, {}}));
    EXPECT_TRUE(log.Contains("[AttributionService] Failed to report revenue: revenue refused"));
    EXPECT_THROW(service.Invoke(AttributionReportEventRequest{"sng_ad_clicked", {}}), platform::InvalidOperationException);
}

TEST(AttributionServiceTest, TheDebugConsoleMirrorsEventsAndRevenueWithCurrencyAndAmount) {
    platform::Runtime runtime;
    auto kit = std::make_shared<platform::StandInAttribution>();
    AttributionService service(kit, false, true);
    platform::CancellationTokenSource run;
    service.Initialize(run.Token());
    // Created after Initialize, so the capture starts with the requests under test.
    GameLoggerCapture log;
    service.Invoke(AttributionReportRevenueRequest{"USD", 0.5, {}});
    service.Invoke(AttributionReportEventRequest{"sng_ad_clicked", AnyMap{{"placement", std::string("store")}}});
    // Index 0 is the "Initialize" call, which makes the revenue call the second entry.
    EXPECT_EQ(KitCalls(*kit).at(1), "Revenue USD 0.5") << "no attributes: the plain revenue call";
    bool revenue = false, event = false;
    for (const auto& line : log.Messages(LogLevel::Information)) {
        // Revenue has no event name of its own and is mirrored as `attribution_revenue`. All
        // fragments must occur in one line; matching fragments leaves the rest of the layout free.
        if (line.find("[Analytics/Attribution] Event `attribution_revenue`") != std::string::npos && line.find("currency") != std::string::npos &&
            line.find("USD") != std::string::npos && line.find("amount") != std::string::npos)
            revenue = true;
        if (line.find("[Analytics/Attribution] Event `sng_ad_clicked`") != std::string::npos && line.find("store") != std::string::npos)
            event = true;
    }
    EXPECT_TRUE(revenue);
    EXPECT_TRUE(event);
}

}  // namespace quorvex::tests::AttributionServiceTest
