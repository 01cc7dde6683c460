/*
 * Checks how LoadingAnalyticsService turns load results and load errors of three documents into
 * analytics events. A test sends a request to the service, which builds the event's name and
 * properties and passes them to a fake analytics service that keeps them for comparison. The
 * fixture supplies a fixed clock, so the startup time in an event is predictable. The requests
 * differ by config source, and a source outside the three handled ones must end in log messages
 * instead of an event.
 */
#include "App/Analytics/LoadingAnalyticsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

namespace quorvex::tests::LoadingAnalyticsServiceTest {

namespace {

// The analytics service as the loading reports see it: each event with its properties.
class LoadingEvents final : public IAnalyticsService {
public:
    // Holds its own copy of the properties, so a test can examine them after the request has
    // returned.
    struct Event {
        std::string name;
        AnyMap properties;
    };
    void Initialize(const std::string&) override {}
    void Reset() override {}
    bool TryIdentifyFromCache() override { return false; }
    void Identify(const std::string&) override {}
    // Records null properties as an empty map, so an event without properties still counts as one
    // entry.
    void Report(const std::string& eventName, const AnyMap* properties) override {
        events.push_back({eventName, properties ? *properties : AnyMap()});
    }
    // Kept apart from the ordinary events so that a test can prove this path was not taken.
    void ReportImmediate(const std::string& eventName, const AnyMap*) override { immediate.push_back(eventName); }
    void SetUserProperty(const std::string&, const std::any&) override {}
    void UnsetUserProperty(const std::string&, bool) override {}
    void SetSuperProperty(const std::string&, const std::any&) override {}
    void UnsetSuperProperty(const std::string&) override {}

    std::vector<Event> events;
    std::vector<std::string> immediate;
};

// Keeps the map's own order, so comparing with a list checks the order of the properties as well
// as their names. In "time from startup", "target datax", "load time" the order is plainly not
// alphabetical.
std::vector<std::string> KeysOf(const AnyMap& properties) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    return keys;
}

// GoogleTest builds a new fixture for each test, so the recorded events start out empty.
struct LoadingAnalyticsFixture : ::testing::Test {
    std::shared_ptr<LoadingEvents> analytics = std::make_shared<LoadingEvents>();
    // Declared after analytics because its initializer uses that pointer. The function stands in
    // for the clock, and its 12.5 comes back as "time from startup".
    LoadingAnalyticsService service{analytics, [] { return 12.5; }};
};

}  // namespace

// Three sources, three documents and two outcomes make 18 events, each with its own name: Baked
// with DataX gives "baked datax loaded" and "load baked datax error".
TEST_F(LoadingAnalyticsFixture, EachDocumentAndSourceReportsItsOwnLoadedAndErrorEvent) {
    const ConfigSource sources[] = {ConfigSource::Baked, ConfigSource::Cached, ConfigSource::Live};
    // Runs parallel to sources: the same index picks the enum value for the request and the word
    // expected in the event name.
    const char* const names[] = {"baked", "cached", "live"};
    std::vector<std::string> expected;
    for (size_t i = 0; i < 3; ++i) {
        service.Invoke(LoadingAnalyticsTrackDataXRequest{sources[i], "X", 0.25});
        service.Invoke(LoadingAnalyticsTrackDataXErrorRequest{sources[i], nullptr, "bad", 0.5});
        service.Invoke(LoadingAnalyticsTrackLocXRequest{sources[i], 0.25});
        service.Invoke(LoadingAnalyticsTrackLocXErrorRequest{sources[i], nullptr, "bad", 0.5});
        service.Invoke(LoadingAnalyticsTrackSellXRequest{sources[i], 0.25, {}, {}});
        service.Invoke(LoadingAnalyticsTrackSellXErrorRequest{sources[i], nullptr, "bad", 0.5});
        for (const char* document : {"datax", "locx", "sellx"}) {
            expected.push_back(std::string(names[i]) + " " + document + " loaded");
            expected.push_back(std::string("load ") + names[i] + " " + document + " error");
        }
    }
    std::vector<std::string> reported;
    for (const auto& event : analytics->events) reported.push_back(event.name);
    // Sorting both lists makes the order irrelevant but keeps duplicates, so an event reported
    // twice or left out still fails the comparison.
    std::sort(reported.begin(), reported.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected);
    EXPECT_TRUE(analytics->immediate.empty()) << "loading reports wait for the next batch";
}

TEST_F(LoadingAnalyticsFixture, ACachedDataXLoadCarriesItsDocumentAndTimes) {
    service.Invoke(LoadingAnalyticsTrackDataXRequest{ConfigSource::Cached, "X", 0.25});
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& event = analytics->events[0];
    EXPECT_EQ(event.name, "cached datax loaded");
    // The document name "X" travels under a key that itself names the kind of document.
    EXPECT_EQ(KeysOf(event.properties), (std::vector<std::string>{"time from startup", "target datax", "load time"}));
    // This is the fixture's clock value, while the load time of 0.25 below comes from the request.
    EXPECT_EQ(std::any_cast<double>(event.properties.at("time from startup")), 12.5);
    EXPECT_EQ(std::any_cast<std::string>(event.properties.at("target datax")), "X");
    EXPECT_EQ(std::any_cast<double>(event.properties.at("load time")), 0.25);
}

// The counts, the campaign list and the event list must each arrive under their own key and with
// their own type.
TEST_F(LoadingAnalyticsFixture, ASellXLoadPassesItsCampaignsAndEventsOnUnchanged) {
    SellXLoadedAnalyticsData data;
    data.unmodifiedCount = 2;
    data.newCampaignsCount = 1;
    data.loadedCampaigns.push_back(AnyMap{{"sellx campaign name", std::string("spring")}});
    service.Invoke(LoadingAnalyticsTrackSellXRequest{ConfigSource::Live, 1.5, data, {"calendar", "quests"}});
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& properties = analytics->events[0].properties;
    // The two counts and the campaigns come from data; the load time and the event names come from
    // the request itself.
    EXPECT_EQ(KeysOf(properties), (std::vector<std::string>{"time from startup", "unmodified_campaigns", "new_campaigns",
                                                             "campaigns_loaded", "load time", "events_loaded"}));
    EXPECT_EQ(std::any_cast<int32_t>(properties.at("unmodified_campaigns")), 2);
    EXPECT_EQ(std::any_cast<int32_t>(properties.at("new_campaigns")), 1);
    // The cast checks that the campaigns stay a list of maps, here with the one entry added above.
    EXPECT_EQ(std::any_cast<std::vector<AnyMap>>(properties.at("campaigns_loaded")).size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(properties.at("events_loaded")), (std::vector<std::string>{"calendar", "quests"}));
}

// The request's own text and the exception's message have separate keys, so a load that fails
// without an exception can still say why.
TEST_F(LoadingAnalyticsFixture, AnErrorWithoutExceptionHasNullTypeAndMessageAndAnEmptyStackTrace) {
    service.Invoke(LoadingAnalyticsTrackLocXErrorRequest{ConfigSource::Live, nullptr, "timed out", 10.0});
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& properties = analytics->events[0].properties;
    EXPECT_EQ(KeysOf(properties), (std::vector<std::string>{"error_type", "exception_message", "stacktrace", "error_message",
                                                             "time from startup", "load time"}));
    // The key is present but holds an empty std::any. A missing key would make at() throw, so
    // these lines tell null from absent.
    EXPECT_FALSE(properties.at("error_type").has_value());
    EXPECT_FALSE(properties.at("exception_message").has_value());
    EXPECT_TRUE(std::any_cast<std::vector<std::string>>(properties.at("stacktrace")).empty());
    EXPECT_EQ(std::any_cast<std::string>(properties.at("error_message")), "timed out");
}

TEST_F(LoadingAnalyticsFixture, AnErrorWithExceptionNamesItsTypeMessageAndStackLines) {
    auto error = std::make_shared<platform::FormatException>("Unexpected character");
    // Two lines with a closing line break must give two entries, without an empty third one.
    error->SetStackTrace("at Parse()\nat Apply()\n");
    service.Invoke(LoadingAnalyticsTrackSellXErrorRequest{ConfigSource::Cached, error, "parse failed", 0.1});
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& properties = analytics->events[0].properties;
    // The type is reported without its namespace.
    EXPECT_EQ(std::any_cast<std::string>(properties.at("error_type")), "FormatException");
    EXPECT_EQ(std::any_cast<std::string>(properties.at("exception_message")), "Unexpected character");
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(properties.at("stacktrace")), (std::vector<std::string>{"at Parse()", "at Apply()"}));
}

TEST_F(LoadingAnalyticsFixture, AnUnknownSourceReportsNothingAndLogsAWarningAndAnError) {
    // A value outside Baked, Cached and Live, made by a cast to reach the branch for unhandled
    // sources. The log messages show it as 3.
    const auto unknown = static_cast<ConfigSource>(3);
    // One call for each request type, wrapped in functions so that a single loop can run them with
    // the same checks.
    const std::vector<std::function<void()>> requests = {
        [&] { service.Invoke(LoadingAnalyticsTrackDataXRequest{unknown, "X", 0.25}); },
        [&] { service.Invoke(LoadingAnalyticsTrackDataXErrorRequest{unknown, nullptr, "bad", 0.25}); },
        [&] { service.Invoke(LoadingAnalyticsTrackLocXRequest{unknown, 0.25}); },
        [&] { service.Invoke(LoadingAnalyticsTrackLocXErrorRequest{unknown, nullptr, "bad", 0.25}); },
        [&] { service.Invoke(LoadingAnalyticsTrackSellXRequest{unknown, 0.25, {}, {}}); },
        [&] { service.Invoke(LoadingAnalyticsTrackSellXErrorRequest{unknown, nullptr, "bad", 0.25}); },
    };
    // Runs parallel to requests and gives the words expected in the error line, so the two lists
    // must keep the same order.
    const char* const errors[] = {"DataX loaded", "DataX error", "LocX loaded", "LocX error", "SellX loaded", "SellX error"};
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(errors[i]);
        // A new capture for each request, so the exact comparisons below see the messages of that
        // request alone.
        GameLoggerCapture log;
        requests[i]();
        // The list is not cleared between rounds, so an event from an earlier request would show
        // up here too.
        EXPECT_TRUE(analytics->events.empty());
        // Whole lists are compared, so a request must log exactly one warning and one error.
        EXPECT_EQ(log.Messages(LogLevel::Warning),
                  (std::vector<std::string>{"[LoadingAnalyticsService] Source 3 not implemented."}));
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  (std::vector<std::string>{std::string("[LoadingAnalyticsService] Can't report ") + errors[i] +
                                            " event for source = 3"}));
    }
}

}  // namespace quorvex::tests::LoadingAnalyticsServiceTest
