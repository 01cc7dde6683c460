/*
 * Drives a real AnalyticsService through its calls and compares what the reporters, the fake
 * device state and the log received. Control mostly runs from a test through World, which builds
 * the service on its own runtime, into the service and on to a recording reporter, whose lines
 * show which calls arrived and in what order. Identification matters to that order: an event sent
 * earlier does not reach the reporters, so tests that look at events identify first. The tests on
 * disabled analytics and project tokens vary the configuration instead and look at the reporters
 * that Initialize sets up.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/AnalyticsServiceExtension.h"
#include "App/Analytics/Reporter/Batched/BatchedAnalyticsReporter.h"
#include "App/DeviceIdentificationService.h"
#include "Game/HTTPRequestSystem/HTTPRequestSystem.h"
#include "Utils/ForgotTaskException.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "support/FakeDeviceStateService.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::AnalyticsServiceTest {

namespace {

// Records each call as one line; the hook runs inside SetUserProperty.
class RecordingReporter final : public IAnalyticsReporter {
public:
    // Identification, events, property changes and lifecycle calls share this list, so it shows
    // their order across methods. eventProperties grows with events alone, so the two lists cannot
    // be read by the same index.
    std::vector<std::string> calls;
    std::vector<AnyMap> eventProperties;
    // Empty unless a test sets it, hence the check before the call: calling an empty std::function
    // throws.
    std::function<void(const std::string&)> onSetUserProperty;

    std::string Name() const override { return "Recording"; }
    void Identify(const std::string& id, const AnyMap& user, const AnyMap&) override {
        // Takes the names from the user map but not their values, so a user property level of 3
        // gives "identify player-1 level".
        std::string line = "identify " + id;
        for (const auto& [key, value] : user) line += " " + key;
        calls.push_back(line);
    }
    void ReportEvent(const std::string& name, const AnyMap* properties, const AnyMap*, bool immediate) override {
        calls.push_back("event " + name + (immediate ? " immediate" : ""));
        // A null map is stored as an empty one, so entry n still belongs to the nth event. The
        // copy lets a test read the properties after the call has returned.
        eventProperties.push_back(properties ? *properties : AnyMap());
    }
    void SetUserProperty(const std::string& name, const std::any&) override {
        calls.push_back("set " + name);
        // Runs while the service is still inside its own call, so a test can look at state that is
        // half updated.
        if (onSetUserProperty) onSetUserProperty(name);
    }
    void UnsetUserProperty(const std::string& name) override { calls.push_back("unset " + name); }
    void Reset() override { calls.push_back("reset"); }
    void Flush() override { calls.push_back("flush"); }
    void Dispose() override { calls.push_back("dispose"); }
};

// Fails in each call except Name, which has to work because the service puts it in the log line
// about the failure.
class ThrowingReporter final : public IAnalyticsReporter {
public:
    std::string Name() const override { return "Broken"; }
    void Identify(const std::string&, const AnyMap&, const AnyMap&) override { Fail(); }
    void ReportEvent(const std::string&, const AnyMap*, const AnyMap*, bool) override { Fail(); }
    void SetUserProperty(const std::string&, const std::any&) override { Fail(); }
    void UnsetUserProperty(const std::string&) override { Fail(); }
    void Reset() override { Fail(); }
    void Flush() override { Fail(); }
    void Dispose() override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw platform::InvalidOperationException("reporter down"); }
};

// Holds what a service depends on. Members are built in order and destroyed in reverse, so the
// runtime exists before the device and HTTP objects and outlives them.
struct World {
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        // First part of the reported app version; Service supplies the build "7", and together
        // they give "1.2.7".
        options.device.version = "1.2";
        return options;
    }()};
    std::shared_ptr<fakes::DeviceStateService> device = std::make_shared<fakes::DeviceStateService>();
    std::shared_ptr<HTTPRequestSystem> http = std::make_shared<HTTPRequestSystem>();

    std::shared_ptr<AnalyticsService> Service(AnalyticsConfiguration config, bool overrideToDev = false) {
        auto identity = std::make_shared<DeviceIdentificationService>(BuildRuntimeConfiguration{"7", ""});
        // The device object is shared with the service, so a test can prepare or read stored
        // values through world.device.
        return std::make_shared<AnalyticsService>(identity, std::move(config), device, http, overrideToDev);
    }
    // A console-only service with a recording reporter after it.
    std::shared_ptr<AnalyticsService> Recorded(std::shared_ptr<RecordingReporter>& recorder) {
        AnalyticsConfiguration config;
        config.disableAnalytics = true;
        auto service = Service(config);
        // Initialize has already run when a test gets the service, so the test must not call it
        // again: a second call throws.
        service->Initialize("session-1");
        recorder = std::make_shared<RecordingReporter>();
        service->AddReporter(recorder);
        return service;
    }
};

// Gives both projects the same sink but different tokens, so the token alone tells which project
// the service chose.
AnalyticsConfiguration SinkConfig(const platform::IngestionSink& sink, AnalyticsEnvironment environment) {
    AnalyticsConfiguration config;
    config.environment = environment;
    config._devProjectToken = "dev-token";
    config._prodProjectToken = "prod-token";
    config.ingestionRoot = sink.root();
    config.integrationToken = "integration-token";
    return config;
}

}  // namespace

TEST(AnalyticsService, StartsWithTheLibraryVersionAndSessionSuperProperties) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    // A std::any_cast by value needs the exact stored type, so this also checks that the property
    // is a std::string and not a character pointer.
    EXPECT_EQ(std::any_cast<std::string>(service->superProperties().at("library")), "client");
    EXPECT_EQ(std::any_cast<std::string>(service->superProperties().at("app_version")), "1.2.7");
    EXPECT_EQ(std::any_cast<std::string>(service->superProperties().at("session_id")), "session-1");
    EXPECT_THROW(service->Initialize("again"), platform::InvalidOperationException);
}

TEST(AnalyticsService, AnEventBeforeIdentificationIsLoggedAndLostForGood) {
    World world;
    GameLoggerCapture log;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    service->Report("early", nullptr);
    EXPECT_TRUE(log.Contains("[AnalyticsService] Report early"));
    // The recorder was attached before the report, so the empty list comes from the missing
    // identification and not from a late reporter.
    EXPECT_TRUE(recorder->calls.empty());

    service->Identify("player-1");
    service->Report("late", nullptr);
    // Comparing the whole list shows that "early" is not replayed once the player is known.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"identify player-1", "event late"}));
    // Identify also stores the id on the device, under the key that TryIdentifyFromCache reads.
    EXPECT_EQ(world.device->values.at("PlayerId"), "player-1");
}

// The property goes out once by itself, before identification, and once more among the user
// properties handed over by Identify.
TEST(AnalyticsService, AUserPropertySetBeforeIdentificationReachesTheReportersTwice) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    service->SetUserProperty("level", int32_t{3});
    service->Identify("player-1");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"set level", "identify player-1 level"}));

    // Removed locally only, without reportImmediate; with it the reporters hear of it.
    service->UnsetUserProperty("level", false);
    // The property is already gone here, so even with reportImmediate the reporters hear nothing
    // and the count stays at 2.
    service->UnsetUserProperty("level", true);
    EXPECT_EQ(recorder->calls.size(), 2u);
    service->SetUserProperty("coins", int32_t{1});
    service->UnsetUserProperty("coins", true);
    EXPECT_EQ(recorder->calls.back(), "unset coins");
    EXPECT_TRUE(service->userProperties().empty());
}

TEST(AnalyticsService, TheSuperModeRequestSetsUserThenSuperPropertyEntryByEntry) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    std::vector<std::string> seen;
    // Notes which super properties exist at the moment a reporter hears of a user property;
    // looking after Invoke would show both and hide the order.
    recorder->onSetUserProperty = [&](const std::string& name) {
        seen.push_back(name + (service->superProperties().count("a") > 0 ? " a" : "") +
                       (service->superProperties().count("b") > 0 ? " b" : ""));
    };
    AnalyticsSetPropertyRequest request;
    request.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    // Two entries are needed to tell the orders apart. User a, super a, user b, super b is seen as
    // "a", "b a"; setting both user properties first would be seen as "a", "b".
    request.properties = AnyMap{{"a", int32_t{1}}, {"b", int32_t{2}}};
    service->Invoke(request);
    // When user b is set, super a is already there and super b not yet.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b a"}));
    // Super b is stored after the last hook call, so it has to be checked separately.
    EXPECT_TRUE(service->superProperties().count("b") > 0);

    request.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    request.properties = AnyMap{{"c", int32_t{3}}};
    service->Invoke(request);
    EXPECT_FALSE(service->superProperties().count("c") > 0);
    EXPECT_TRUE(service->userProperties().count("c") > 0);
}

TEST(AnalyticsService, AFailingReporterIsLoggedByNameAndTheLaterReportersStillHearTheCall) {
    World world;
    GameLoggerCapture log;
    AnalyticsConfiguration config;
    config.disableAnalytics = true;
    auto service = world.Service(config);
    service->Initialize("s");
    // Added ahead of the recorder, so an exception that escaped the service's loop over the
    // reporters would leave the recorder without the call.
    service->AddReporter(std::make_shared<ThrowingReporter>());
    auto recorder = std::make_shared<RecordingReporter>();
    service->AddReporter(recorder);

    EXPECT_NO_THROW(service->Identify("p"));
    EXPECT_NO_THROW(service->Invoke(AnalyticsReportEventRequest{"e", {}, true}));
    EXPECT_NO_THROW(service->SetUserProperty("k", std::string("v")));
    EXPECT_NO_THROW(service->Reset());
    EXPECT_NO_THROW(service->Dispose());
    // Five calls give six lines, because Dispose flushes a reporter before disposing it.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"identify p", "event e immediate", "set k", "reset", "flush", "dispose"}));
    EXPECT_TRUE(log.Contains("[AnalyticsService] Reporter Broken failed in ReportEvent: InvalidOperationException: reporter down"));
}

TEST(AnalyticsService, TheSessionStartFlagIsKeptForTheProcess) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    // The flag reads false until the set request arrives, and the same service then answers true.
    EXPECT_FALSE(service->Invoke(AnalyticsGetReportSessionStartRequest{}).state);
    service->Invoke(AnalyticsSetReportSessionStartRequest{});
    EXPECT_TRUE(service->Invoke(AnalyticsGetReportSessionStartRequest{}).state);
}

TEST(AnalyticsService, IdentifiesFromTheStoredPlayerIdOnlyWhenThereIsOne) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    EXPECT_FALSE(service->TryIdentifyFromCache());
    EXPECT_FALSE(service->isIdentified());
    // Plays the part of an id stored by an earlier Identify.
    world.device->values["PlayerId"] = "stored-player";
    EXPECT_TRUE(service->TryIdentifyFromCache());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"identify stored-player"}));
}

TEST(AnalyticsService, DisabledAnalyticsKeepsEverythingOnTheDevice) {
    World world;
    TempFolder folder;
    // The sink's file lies in the folder. Being declared later, the sink is destroyed first, while
    // the folder still exists.
    platform::IngestionSink sink(folder.Path() / "sink.jsonl", std::chrono::seconds(60));
    auto config = SinkConfig(sink, AnalyticsEnvironment::Prod);
    // The configuration is otherwise complete for Prod, so this switch alone accounts for the
    // silent sink.
    config.disableAnalytics = true;
    GameLoggerCapture log;
    auto service = world.Service(config);
    service->Initialize("s");
    // Stops the test here on a wrong count, before the next line indexes the list.
    ASSERT_EQ(service->reporters().size(), 1u);
    EXPECT_EQ(service->reporters()[0]->Name(), "Mock");
    EXPECT_TRUE(log.Contains("ANALYTICS DISABLED IN CONFIGURATION, EVENTS ARE ONLY SENT TO CONSOLE!"));

    service->Identify("p");
    service->ReportImmediate("e", nullptr);
    EXPECT_TRUE(log.Contains("[Analytics/Mock] Event `e`"));
    service->Dispose();
    // Steps the runtime so that a request still waiting would get its chance to reach the sink
    // before the count is read.
    for (int i = 0; i < 30; ++i) world.runtime.Step();
    EXPECT_EQ(sink.server().ReceivedCount(), 0u);
}

TEST(AnalyticsService, ADebugBuildReportsToTheDevelopmentProjectEvenUnderProd) {
    // One combination of build override and configured environment, with the project token it must
    // lead to.
    struct Case {
        bool overrideToDev;
        AnalyticsEnvironment environment;
        std::string token;
    };
    // Prod with the override gives "dev-token", Prod without it "prod-token", and Dev stays
    // "dev-token".
    for (const Case& c : {Case{true, AnalyticsEnvironment::Prod, "dev-token"}, Case{false, AnalyticsEnvironment::Prod, "prod-token"},
                          Case{false, AnalyticsEnvironment::Dev, "dev-token"}}) {
        SCOPED_TRACE(c.token + (c.overrideToDev ? " overridden" : ""));
        World world;
        TempFolder folder;
        platform::IngestionSink sink(folder.Path() / "sink.jsonl", std::chrono::seconds(60));
        auto service = world.Service(SinkConfig(sink, c.environment), c.overrideToDev);
        service->Initialize("s");
        ASSERT_EQ(service->reporters().size(), 2u);
        // The token is visible on the concrete type only, so the cast comes first; it yields null
        // if another reporter stands in front.
        auto batched = std::dynamic_pointer_cast<BatchedAnalyticsReporter>(service->reporters()[0]);
        ASSERT_NE(batched, nullptr);
        EXPECT_EQ(batched->projectToken(), c.token);
        EXPECT_EQ(service->reporters()[1]->Name(), "Identified");
        service->Dispose();
    }
}

TEST(AnalyticsServiceExtension, ReportsAFailureChainOutermostFirst) {
    World world;
    std::shared_ptr<RecordingReporter> recorder;
    auto service = world.Recorded(recorder);
    // Without this the reports below would not reach the recorder.
    service->Identify("p");

    auto inner = std::make_shared<platform::FormatException>("Inner");
    // The trace is set on the inner exception alone. It is split into lines, and the final line
    // break adds no empty entry.
    inner->SetStackTrace("at Parse\nat Load\n");
    const platform::InvalidOperationException outer("Outer", inner);
    AnalyticsServiceExtension::ReportException(*service, &outer);
    const ForgotTaskException forgotten(std::make_shared<platform::TimeoutException>("slow"), "GameManager1");
    AnalyticsServiceExtension::ReportException(*service, &forgotten);
    // A null exception is still reported, with the type "Exception" and an empty stack trace.
    AnalyticsServiceExtension::ReportException(*service, nullptr);
    AnalyticsServiceExtension::ReportSessionEnd(*service, 42);

    // Three exceptions and one session end; the indexes 0 to 3 below follow the order of the
    // calls.
    ASSERT_EQ(recorder->eventProperties.size(), 4u);
    const auto& first = recorder->eventProperties[0];
    EXPECT_EQ(std::any_cast<std::string>(first.at("error_type")), "InvalidOperationException > FormatException");
    EXPECT_EQ(std::any_cast<std::string>(first.at("error_message")), "Outer > Inner");
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(first.at("stacktrace")), (std::vector<std::string>{"at Parse", "at Load"}));
    // The task name follows the outer type after an @, and the wrapped exception comes next in the
    // chain.
    EXPECT_EQ(std::any_cast<std::string>(recorder->eventProperties[1].at("error_type")), "ForgotTaskException@GameManager1 > TimeoutException");
    EXPECT_EQ(std::any_cast<std::string>(recorder->eventProperties[2].at("error_type")), "Exception");
    EXPECT_TRUE(std::any_cast<std::vector<std::string>>(recorder->eventProperties[2].at("stacktrace")).empty());
    EXPECT_EQ(recorder->calls.back(), "event session end immediate");
    // The duration must be stored as int32_t; a cast to another integer type would throw.
    EXPECT_EQ(std::any_cast<int32_t>(recorder->eventProperties[3].at("session duration")), 42);
}

}  // namespace quorvex::tests::AnalyticsServiceTest
