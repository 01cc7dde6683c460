// The stand-ins of the subsystems that start-up needs before they exist: each answers what
// start-up asks of it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "Game/Startup/StandIns/StandInAdConsentSystem.h"
#include "Game/Startup/StandIns/StandInAdvertisingIDService.h"
#include "Messages/Analytics/Reporting.h"
#include "Game/Startup/StandIns/StandInAttributionService.h"
#include "Game/Startup/StandIns/StandInGameAnalyticsSystem.h"
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"

using namespace quorvex;

namespace {

// The analytics requests the stand-ins send, one line each: "event NAME k=v", "user property
// K=V", "super property K=V".
class SiAnalyticsRecorder final
    : public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
      public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> {
public:
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& request) override {
        const char* kind = request.mode == AnalyticsSetPropertyRequest::PropertyMode::UserProperty ? "user property " : "super property ";
        for (const auto& [key, value] : request.properties) _records.push_back(kind + key + "=" + Text(value));
        return {};
    }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        std::string line = "event " + request.eventName;
        for (const auto& [key, value] : request.properties) line += " " + key + "=" + Text(value);
        _records.push_back(line);
        return {};
    }
    const std::vector<std::string>& records() const { return _records; }

private:
    static std::string Text(const std::any& value) {
        if (const auto* text = std::any_cast<std::string>(&value)) return *text;
        if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
        if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
        return "?";
    }
    std::vector<std::string> _records;
};

struct SellXStore final : ISellXStorage {
    std::string stored;
    void StoreSellX(const std::string& sellX) override { stored = sellX; }
    std::string FetchSellX() override { return stored; }
};

}  // namespace

TEST(StandInAttributionServiceTest, InitialisesTheKitOnceAndHandsItIdentityEventsAndRevenue) {
    platform::Runtime runtime;
    auto kit = std::make_shared<platform::StandInAttribution>();
    StandInAttributionService service(kit);
    platform::CancellationTokenSource run;
    auto first = service.Initialize(run.Token());
    auto second = service.Initialize(run.Token());
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(kit->IsInitialized());

    service.Invoke(AttributionIdentifyRequest{"player-7"});
    AttributionReportEventRequest event;
    event.eventName = "sng_chapter_complete";
    event.properties["chapter"] = int32_t{3};
    event.properties["trial"] = false;
    service.Invoke(event);
    AttributionReportRevenueRequest revenue;
    revenue.currency = "EUR";
    revenue.amount = 4.99;
    service.Invoke(revenue);

    std::vector<std::string> calls;
    for (const auto& call : kit->calls()) {
        std::string line = call.name;
        for (const auto& argument : call.arguments) line += " " + argument;
        calls.push_back(line);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "SetCustomUserId player-7",
                                               "Event sng_chapter_complete {\"chapter\":3,\"trial\":false}", "Revenue EUR 4.99"}));
}

TEST(StandInAttributionServiceTest, AKitThatFailsToStartFaultsTheTask) {
    platform::StandInAttribution::Script script;
    script.initializeFailure = "no attribution";
    StandInAttributionService service(std::make_shared<platform::StandInAttribution>(script));
    platform::CancellationTokenSource run;
    auto start = service.Initialize(run.Token());
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_NE(start.Exception(), nullptr);
}

TEST(StandInAdvertisingIDServiceTest, SetsTheIdAndItsTrackingStatusOnAndroidOnly) {
    struct Case {
        const char* name;
        platform::RuntimePlatform platform;
        bool limit;
        std::optional<std::string> failure;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"tracking allowed", platform::RuntimePlatform::Android, false, std::nullopt,
         {"user property GAID=ad-1", "super property GAID_status=AUTHORIZED"}},
        {"tracking limited", platform::RuntimePlatform::Android, true, std::nullopt,
         {"user property GAID=ad-1", "super property GAID_status=DENIED"}},
        {"lookup fails", platform::RuntimePlatform::Android, false, std::string("no play services"),
         {"user property GAID=", "super property GAID_status=UNKNOWN"}},
        {"not Android", platform::RuntimePlatform::IPhonePlayer, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RuntimeOptions options;
        options.device.platform = c.platform;
        platform::Runtime runtime(std::move(options));
        platform::StandInAdvertisingId::Script script;
        script.id = "ad-1";
        script.limitAdTracking = c.limit;
        script.failure = c.failure;
        auto analytics = std::make_shared<SiAnalyticsRecorder>();
        StandInAdvertisingIDService service(std::make_shared<platform::StandInAdvertisingId>(script), analytics);
        auto lookup = service.RequestAdvertisingID();
        for (int i = 0; i < 5 && !lookup.IsCompleted(); ++i) runtime.Step();
        ASSERT_TRUE(lookup.IsCompleted());
        EXPECT_EQ(lookup.Exception(), nullptr);
        EXPECT_EQ(analytics->records(), c.records);
    }
}

TEST(StandInAdConsentSystemTest, NeedsNoConsentAndCompletesTheGatheringAtOnce) {
    StandInAdConsentSystem consent;
    std::vector<std::string> completions;
    consent.Invoke(GatherAdConsentRequest{[&completions](const std::string& error) { completions.push_back(error); }});
    EXPECT_EQ(completions, (std::vector<std::string>{""}));
    EXPECT_FALSE(consent.Invoke(IsAdConsentRequiredRequest{}).isAdConsentRequired);
    EXPECT_TRUE(consent.Invoke(CanRequestConsentedAdsRequest{}).canRequestConsentedAds);
    EXPECT_FALSE(consent.Invoke(HasCollectedAdConsentRequest{}).hasCollectedAdConsent);
}

TEST(StandInGameAnalyticsSystemTest, ForwardsEventsMessagesAndPropertiesToTheAnalyticsService) {
    auto analytics = std::make_shared<SiAnalyticsRecorder>();
    auto container = platform::Container::Build([](platform::ContainerBuilder& builder) {
        platform::AddBroker<GameAnalyticsMessage>(builder);
    });
    StandInGameAnalyticsSystem game(analytics, analytics, *container->Resolve<platform::ISubscriber<GameAnalyticsMessage>>());

    AnyMap properties;
    properties["source"] = std::string("crate");
    game.Report("gear rewarded", properties);
    GameAnalyticsMessage message;
    message.eventName = "golden crate epic guaranteed";
    container->Resolve<platform::IPublisher<GameAnalyticsMessage>>()->Publish(message);
    game.UpdateUserProperty("player_level", int32_t{4});
    game.UpdateSuperProperty("coins", int64_t{120});

    EXPECT_EQ(analytics->records(), (std::vector<std::string>{"event gear rewarded source=crate", "event golden crate epic guaranteed",
                                                              "user property player_level=4", "super property coins=120"}));
}

TEST(StandInSellXStateSystemTest, ReadsTheStoredCampaignListOnceOrStartsEmpty) {
    struct Case {
        const char* stored;
        size_t states;
    };
    const Case cases[] = {{R"([{"name":"calendar"},{"name":"quests"}])", 2}, {"", 0}, {"not json", 0}, {R"({"name":"x"})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto storage = std::make_shared<SellXStore>();
        storage->stored = c.stored;
        StandInSellXStateSystem system(storage);
        EXPECT_EQ(system.states().size(), c.states);
        system.Clear();
        EXPECT_TRUE(system.states().empty());
    }
    auto storage = std::make_shared<SellXStore>();
    storage->stored = R"([{"name":"calendar"}])";
    StandInSellXStateSystem system(storage);
    EXPECT_EQ(system.states(), (std::vector<std::string>{R"({"name":"calendar"})"}));
}

