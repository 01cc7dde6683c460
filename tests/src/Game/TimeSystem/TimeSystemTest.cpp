/*
 * Checks how TimeSystem finds the online time: the device's network time if there is one, then a
 * JSON time service, then a web site's Date header, and last the device clock. The fixture runs
 * two loopback servers as the web sources and a fake clock as the device, and Online steps the
 * runtime until a lookup ends. Further tests cover the cache, the debug offset, cancellation,
 * parsing and the settings file.
 */
#include "Game/TimeSystem/TimeSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::TimeSystemTest {

using platform::DateTime;
using platform::DateTimeKind;
using platform::LoopbackResponse;
using platform::TimeSpan;

namespace {

// The three times differ, so the value a lookup returns shows which source it came from.
const DateTime DEVICE_UTC(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);
const DateTime API_TIME(2024, 5, 1, 12, 34, 56, 0, DateTimeKind::Utc);
const DateTime HEADER_TIME(2024, 10, 1, 12, 0, 0, 0, DateTimeKind::Utc);
const TimeSpan ONE_DAY(1, 0, 0, 0);

struct TimeSystemTest : ::testing::Test {
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>(DEVICE_UTC, TimeSpan(2, 0, 0));
    // Replaces the platform clock for the whole test; time then moves only through clock->Advance,
    // which is what lets the tests compare times exactly.
    platform::Clock::Override scopedClock{clock};
    platform::Runtime runtime;
    platform::LoopbackServer api;
    platform::LoopbackServer site;
    int apiCalls = 0;
    int siteCalls = 0;
    // The datetime here has to match API_TIME and the Date header below HEADER_TIME, or the
    // expected values no longer fit the answers.
    LoopbackResponse apiAnswer = LoopbackResponse::Of(200, R"({"abbreviation":"UTC","datetime":"2024-05-01T12:34:56.000000+00:00"})");
    LoopbackResponse siteAnswer = LoopbackResponse::Of(200).WithHeader("Date", "Tue, 01 Oct 2024 12:00:00 GMT");

    TimeSystemTest() {
        // The handler reads apiAnswer when a request arrives, so a test can change the reply after
        // the route is set up.
        api.Route("GET", "/api/timezone/UTC", [this](const platform::LoopbackRequest&) {
            ++apiCalls;
            return apiAnswer;
        });
        site.Route("GET", "/", [this](const platform::LoopbackRequest& request) {
            // Only HEAD requests are counted; a GET would be answered without changing siteCalls.
            if (request.method == "HEAD") ++siteCalls;
            return siteAnswer;
        });
    }

    // Passing false leaves that address empty, and the tests expect the source to be skipped.
    // Every call gives a new system with nothing cached yet.
    TimeSystem Make(bool withApi = true, bool withSite = true) {
        return TimeSystem(TimeSystemSettings{withApi ? api.address() : "", withSite ? site.address() : "", {}});
    }

    // The servers answer over real connections, so the runtime is stepped until the task completes
    // while the fake clock stands still.
    DateTime Online(TimeSystem& system, platform::CancellationToken token = {}) {
        auto task = system.GetOnlineUtcTime(token);
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
};

}  // namespace

TEST_F(TimeSystemTest, SourcesFallBackInOrder) {
    struct Case {
        const char* name;
        // Without a value, the fixture's good answer stays in place.
        std::optional<LoopbackResponse> api;
        bool apiConfigured;
        // Failure here means a 200 reply with no Date header, so a successful status alone is not
        // enough.
        bool siteFails;
        DateTime expected;
        // Null means the log is not checked, not that it must be empty.
        const char* warning;
    };
    const Case cases[] = {
        {"time service answers", std::nullopt, true, false, API_TIME, nullptr},
        {"no datetime key", LoopbackResponse::Of(200, R"({"utc":"x"})"), true, false, HEADER_TIME, nullptr},
        {"unparsable datetime", LoopbackResponse::Of(200, R"({"datetime":"soon"})"), true, false, HEADER_TIME, nullptr},
        {"service error", LoopbackResponse::Of(500), true, false, HEADER_TIME, nullptr},
        {"no service address", std::nullopt, false, false, HEADER_TIME, nullptr},
        {"both fail", LoopbackResponse::Of(503), true, true, DEVICE_UTC,
         "[TimeSystem] All online time sources failed, using local UTC time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.api) apiAnswer = *c.api;
        if (c.siteFails) siteAnswer = LoopbackResponse::Of(200);
        platform::LogCapture log;
        // A new system for each case, since a cached time from the one before would hide the
        // source under test.
        auto system = Make(c.apiConfigured);
        EXPECT_EQ(Online(system), c.expected);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        // The cases share one fixture, so both answers are put back; otherwise a broken reply
        // would leak into the next case.
        apiAnswer = LoopbackResponse::Of(200, R"({"datetime":"2024-05-01T12:34:56.000000+00:00"})");
        siteAnswer = LoopbackResponse::Of(200).WithHeader("Date", "Tue, 01 Oct 2024 12:00:00 GMT");
    }
}

TEST_F(TimeSystemTest, CacheIsReusedForLessThanFiveMinutes) {
    auto system = Make();
    EXPECT_EQ(Online(system), API_TIME);
    clock->Advance(TimeSpan(0, 0, 10));
    // The cached time moves on with the device clock: ten seconds later the result is ten seconds
    // further, with no second request.
    EXPECT_EQ(Online(system), API_TIME + TimeSpan(0, 0, 10));
    EXPECT_EQ(apiCalls, 1);
    // 10 s + 4 min 50 s is exactly five minutes, which already counts as expired. The service is
    // asked again and still says API_TIME, so the result drops back to it.
    clock->Advance(TimeSpan(0, 4, 50));
    EXPECT_EQ(Online(system), API_TIME);
    EXPECT_EQ(apiCalls, 2);
}

TEST_F(TimeSystemTest, OffsetShiftsEveryResultButNotTheCache) {
    auto system = Make();
    system.SetDebugTimeOffset(0, 24, 0, 0);
    system.SetDebugTimeOffsetActive(true);
    EXPECT_EQ(Online(system), API_TIME + ONE_DAY);
    // The second lookup falls within the cache's lifetime. Had the shifted time been cached, the
    // offset would be added twice and give two days.
    EXPECT_EQ(Online(system), API_TIME + ONE_DAY);
    EXPECT_EQ(system.GetUtTimeNow(), DEVICE_UTC + ONE_DAY);
    system.SetDebugTimeOffsetActive(false);
    EXPECT_EQ(Online(system), API_TIME);

    auto offline = Make(false, false);
    offline.SetDebugTimeOffset(1, 0, 0, 0);
    offline.SetDebugTimeOffsetActive(true);
    // With no web source the device time is used, and the offset must still be applied just once.
    EXPECT_EQ(Online(offline), DEVICE_UTC + ONE_DAY);
}

TEST_F(TimeSystemTest, TheDevicesOwnNetworkTimeComesFirstAndWithoutAWarning) {
    const DateTime deviceNetwork(2024, 6, 1, 9, 0, 0, 0, DateTimeKind::Utc);
    std::optional<DateTime> answer = deviceNetwork;
    auto settings = TimeSystemSettings{api.address(), site.address(), {}};
    // The lambda refers to answer, so resetting that variable later changes what the device
    // reports.
    settings.deviceNetworkTime = [&answer] { return answer; };
    {
        TimeSystem system(settings);
        platform::LogCapture log;
        EXPECT_EQ(Online(system), deviceNetwork);
        // A device answer ends the search before either web source is contacted.
        EXPECT_EQ(apiCalls + siteCalls, 0);
        EXPECT_FALSE(log.Contains("[TimeSystem]"));
    }
    // No answer from it: the web sources, then the device's clock, as without it.
    answer.reset();
    // A second system is needed because the first may still hold the device's answer in its cache.
    TimeSystem system(settings);
    EXPECT_EQ(Online(system), API_TIME);
    EXPECT_EQ(apiCalls, 1);
}

TEST_F(TimeSystemTest, CancelledCallFallsBackToDeviceTime) {
    auto system = Make();
    platform::CancellationTokenSource source;
    // Cancelled before the lookup starts: both web sources log a failure, yet the caller gets the
    // device time instead of an exception.
    source.Cancel();
    platform::LogCapture log;
    EXPECT_EQ(Online(system, source.Token()), DEVICE_UTC);
    EXPECT_TRUE(log.Contains("[TimeSystem] WorldTimeAPI failed: "));
    EXPECT_TRUE(log.Contains("[TimeSystem] Google time fetch failed: "));
}

TEST_F(TimeSystemTest, RequestsAndOffsetParts) {
    auto system = Make(false, false);
    EXPECT_EQ(system.Invoke(GetTimeRequest{DateTimeKind::Utc}).time, DEVICE_UTC);
    // Two separate readings of the clock can be equal because the fake clock doesn't move between
    // them.
    EXPECT_EQ(system.Invoke(GetTimeRequest{DateTimeKind::Local}).time, DateTime::Now());
    EXPECT_EQ(system.Invoke(GetTimeRequest{DateTimeKind::Unspecified}).time, system.GetTimeNow());
    system.SetDebugTimeOffset(0, 25, 0, 0);
    // 25 hours are normalised to one day and one hour.
    EXPECT_EQ(system.GetDebugTimeOffset(), std::make_tuple(1, 1, 0, 0));
    system.SetDebugTimeOffset(0, 0, -90, 0);
    // A new offset replaces the old one, and each part carries the sign: -90 minutes is -1 hour
    // and -30 minutes, not -2 hours and +30.
    EXPECT_EQ(system.GetDebugTimeOffset(), std::make_tuple(0, -1, -30, 0));
    // Setting an offset doesn't switch it on.
    EXPECT_FALSE(system.GetIsDebugTimeOffsetActive());
}

TEST(TimeSystemParse, WorldTimeApiAnswers) {
    // The +02:00 is taken off, turning 12:34 into 10:34 UTC, and the microseconds survive: 789012
    // µs are 7,890,120 ticks of 100 ns.
    EXPECT_EQ(TimeSystem::ParseWorldTimeApiResponse(R"({"datetime":"2024-05-01T12:34:56.789012+02:00"})"),
              DateTime(2024, 5, 1, 10, 34, 56, 0, DateTimeKind::Utc) + TimeSpan(7890120));
    // Cut-off bodies and a missing datetime key give no value rather than an exception, which lets
    // a lookup go on to the next source.
    EXPECT_EQ(TimeSystem::ParseWorldTimeApiResponse(R"({"datetime":)"), std::nullopt);
    EXPECT_EQ(TimeSystem::ParseWorldTimeApiResponse(R"({"datetime": "2024)"), std::nullopt);
    EXPECT_EQ(TimeSystem::ParseWorldTimeApiResponse(R"({"date":"2024-05-01"})"), std::nullopt);
}

TEST(TimeSystemSettingsTest, AddressesComeFromTheSettingsFile) {
    TempFolder folder;
    // A folder without the file yields an empty address, not an error.
    EXPECT_TRUE(TimeSystemSettings::Load(folder.Path()).worldTimeApiAddress.empty());
    folder.Write("TimeSystem.json", R"({"worldTimeApiAddress":"http://a","dateHeaderAddress":"http://b"})");
    const auto settings = TimeSystemSettings::Load(folder.Path());
    EXPECT_EQ(settings.worldTimeApiAddress, "http://a");
    EXPECT_EQ(settings.dateHeaderAddress, "http://b");
}

}  // namespace quorvex::tests::TimeSystemTest
