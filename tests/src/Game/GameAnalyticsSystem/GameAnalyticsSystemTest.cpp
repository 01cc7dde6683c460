/*
 * Builds a real GameAnalyticsSystem and checks which requests it sends, and in what order, from
 * start-up to disposal. FunnelRequests answers every handler interface the system needs and writes
 * one line per outgoing request into a single list, so the order between identify, property, event
 * and attribution requests can be compared directly. The fixture owns the brokers and hands them
 * to the system as raw pointers, so a system has to be destroyed before the fixture. Its
 * constructor already sends the start-up requests: tests fill in the profile and purchases before
 * Make, and clear the recorded lines afterwards when only later traffic matters.
 */
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsSystem.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/messaging/Broker.h"

#include "GameAnalyticsTestDoubles.h"

using namespace quorvex;
namespace quorvex::tests::GameAnalyticsSystemTest {

using quorvex::analytics_tests::ScriptedConverter;

namespace {

// Every request the funnel sends, as one line each in the order sent: "super K1,K2", "user K=V",
// "identify ID", "event NAME", "immediate NAME", "attribution identify ID", "attribution NAME",
// "revenue CUR". The properties of the last set and of every event are kept by name.
class FunnelRequests final : public platform::IRequestHandler<FetchPlayerStateRequest, FetchPlayerStateResponse>,
                             public platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
                             public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
                             public platform::IRequestHandler<AnalyticsGetReportSessionStartRequest, AnalyticsGetReportSessionStartResponse>,
                             public platform::IRequestHandler<AnalyticsSetReportSessionStartRequest, AnalyticsSetReportSessionStartResponse>,
                             public platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
                             public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>,
                             public platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
                             public platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>,
                             public platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
                             public platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse> {
public:
    // Answers from the profile field at the moment of the call, so the fixture has to fill it in
    // before a system is made.
    FetchPlayerStateResponse Invoke(const FetchPlayerStateRequest&) override { return {profile}; }
    AnalyticsIdentifyResponse Invoke(const AnalyticsIdentifyRequest& r) override {
        lines.push_back("identify " + r.userId);
        return {};
    }
    // Builds a line such as "super a,b" or "user k=v". User properties must be strings, because
    // the cast by value throws on any other type. Super properties may hold anything, and the
    // pointer cast simply skips those that are not strings when filling values.
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& r) override {
        std::string line = r.mode == AnalyticsSetPropertyRequest::PropertyMode::SuperProperty ? "super " : "user ";
        for (const auto& [key, value] : r.properties) {
            // The prefix ends in a space, so the first key sees it and gets no comma; later keys
            // follow a key or a value and get one.
            line += (line.back() == ' ' ? "" : ",") + key;
            if (r.mode == AnalyticsSetPropertyRequest::PropertyMode::UserProperty) line += "=" + std::any_cast<std::string>(value);
            // A later request overwrites the value of the same key, so values shows the latest
            // text sent.
            if (const auto* text = std::any_cast<std::string>(&value)) values[key] = *text;
        }
        lines.push_back(line);
        return {};
    }
    AnalyticsGetReportSessionStartResponse Invoke(const AnalyticsGetReportSessionStartRequest&) override { return {sessionStartReported}; }
    // The flag lives here and not in the system, so it survives when one system is destroyed and
    // another is made on the same requests.
    AnalyticsSetReportSessionStartResponse Invoke(const AnalyticsSetReportSessionStartRequest&) override {
        sessionStartReported = true;
        return {};
    }
    LocalizationGetActiveLanguageResponse Invoke(const LocalizationGetActiveLanguageRequest&) override { return {language, 10}; }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& r) override {
        lines.push_back((r.immediate ? "immediate " : "event ") + r.eventName);
        // Only reported events are stored here, so an index into events does not match the index
        // of the event's entry in lines.
        events.push_back(r.properties);
        return {};
    }
    AttributionIdentifyResponse Invoke(const AttributionIdentifyRequest& r) override {
        lines.push_back("attribution identify " + r.userId);
        return {};
    }
    DeviceInfoResponse Invoke(const DeviceInfoRequest&) override {
        DeviceInfoResponse info;
        info.appVersion.build = "417";
        return info;
    }
    // Attribution events leave just their name; their properties are not kept.
    AttributionReportEventResponse Invoke(const AttributionReportEventRequest& r) override {
        lines.push_back("attribution " + r.eventName);
        return {};
    }
    AttributionReportRevenueResponse Invoke(const AttributionReportRevenueRequest& r) override {
        lines.push_back("revenue " + r.currency);
        return {};
    }

    PlayerState profile;
    bool sessionStartReported = false;
    int32_t language = 10;
    std::vector<std::string> lines;
    std::vector<AnyMap> events;
    OrderedMap<std::string, std::string> values;
};

// The order is part of the expectation, since the whole line is compared as one string.
const char* const StartUpSuperProperties =
    "super gameplay_state,gameplay_state_breadcrumbs,app_build_number,coins_balance,gems_balance,energy_balance,"
    "coins_balance_in_allowance,user_id,is_wifi,lifetime_purchases,completed_purchases,days_from_last_purchase,coins_allowance,"
    "game_language";

struct GameAnalyticsFixture : ::testing::Test {
    GameAnalyticsFixture() {
        requests->profile.userId = "u-1";
        requests->profile.creationTime = 1709634030045;  // 2024-03-05 10:20:30.045 UTC
        requests->profile.coins = 1200;
        requests->profile.gems = 30;
        requests->profile.energy = 20;
        requests->profile.coinsInAllowance = 4;
        requests->profile.gearDuplicates = 6;
    }

    // The same requests object serves every handler, which is what puts all outgoing traffic into
    // one ordered list. The returned system has already sent its start-up requests.
    std::unique_ptr<GameAnalyticsSystem> Make(bool newProfile) {
        GameAnalyticsSystem::Dependencies d;
        d.currentState = [] { return std::string("GameStateMetaOrResume"); };
        d.breadcrumbs = [] { return std::string("GameStateMetaOrResume"); };
        // Copies the flag, because the callback is stored in the system and runs after this
        // parameter may be gone.
        d.isNewProfile = [newProfile] { return newProfile; };
        d.activeLanguage = [] { return platform::SystemLanguage::English; };
        d.resourceConverterSystem = converter;
        // The brokers are passed as raw pointers and stay owned by the fixture. A system held in a
        // test's local variable is destroyed before the fixture, so the pointers stay valid for
        // its whole life.
        d.appLifetime = lifetime.get();
        d.gameStateChanged = gameStates.get();
        d.currencyChanged = currencies.get();
        d.resourcesUpdated = resources.get();
        d.languageChanged = languages.get();
        d.gameAnalyticsMessages = messages.get();
        d.fetchPlayerState = requests;
        d.identify = requests;
        d.setProperty = requests;
        d.getReportSessionStart = requests;
        d.setReportSessionStart = requests;
        d.localizationLanguage = requests;
        d.reportEvent = requests;
        d.attributionIdentify = requests;
        d.deviceInfo = requests;
        d.attributionEvent = requests;
        d.attributionRevenue = requests;
        // A fixed clock at the same instant as the profile's creation time, so day counts do not
        // depend on when the test runs.
        d.localNow = [] { return platform::DateTime::FromUnixMilliseconds(1709634030045, platform::DateTimeKind::Local); };
        d.isOnLocalAreaNetwork = [] { return true; };
        // Reads the fixture's purchases when called, not when Make runs. A test still has to set
        // them before Make to see them in the start-up properties.
        d.purchases = [this](const PlayerState&) { return purchases; };
        return std::make_unique<GameAnalyticsSystem>(std::move(d));
    }

    std::shared_ptr<FunnelRequests> requests = std::make_shared<FunnelRequests>();
    std::shared_ptr<ScriptedConverter> converter = std::make_shared<ScriptedConverter>();
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime = std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    std::shared_ptr<platform::Broker<GameStateChangedMessage>> gameStates = std::make_shared<platform::Broker<GameStateChangedMessage>>();
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currencies = std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<platform::Broker<PlayerStateResourcesUpdatedMessage>> resources =
        std::make_shared<platform::Broker<PlayerStateResourcesUpdatedMessage>>();
    std::shared_ptr<platform::Broker<LanguageChangedMessage>> languages = std::make_shared<platform::Broker<LanguageChangedMessage>>();
    std::shared_ptr<platform::Broker<GameAnalyticsMessage>> messages = std::make_shared<platform::Broker<GameAnalyticsMessage>>();
    GameAnalyticsSystem::PurchaseSummary purchases;
};

// Builds a change in the Logic phase unless told otherwise. The walletId is filled in for every
// resource type, but the reports that use it are those for dynamic resources.
CurrencyChangedMessage Change(ResourceType wallet, int64_t delta, int64_t beforeRounding = 0,
                              PlayerWalletUpdate phase = PlayerWalletUpdate::Logic) {
    CurrencyChangedMessage message;
    message.wallet = wallet;
    message.walletId = "epic_shard";
    message.updatePhase = phase;
    message.delta = delta;
    message.deltaBeforeRounding = beforeRounding;
    message.source = "level";
    return message;
}

}  // namespace

TEST_F(GameAnalyticsFixture, AFirstStartIdentifiesWithTheStatePropertiesThenReportsSignUpAndTheSessionStart) {
    // Just constructing the system sends everything checked below. Attribution is identified
    // first, and the super and user properties come before the analytics identify; the sign-up and
    // session events follow last.
    auto system = Make(true);
    EXPECT_EQ(requests->lines, (std::vector<std::string>{"attribution identify u-1", StartUpSuperProperties,
                                                         "user create_time=2024-03-05T10:20:30.0450000Z", "identify u-1",
                                                         "event signup completed", "attribution sng_complete_registration",
                                                         "event session start"}));
    // The sign-up is the first reported event, so it is at index 0 here although five lines come
    // before or with it in the full list.
    EXPECT_EQ(std::any_cast<std::string>(requests->events[0].at("signup_type_chosen")), "guest login");
    auto& v = requests->values;
    EXPECT_EQ(v["app_build_number"], "417");
    EXPECT_EQ(v["coins_balance"], "1200");
    EXPECT_EQ(v["user_id"], "u-1");
    EXPECT_EQ(v["is_wifi"], "true");
    EXPECT_EQ(v["lifetime_purchases"], "0");
    EXPECT_EQ(v["days_from_last_purchase"], "null") << "a profile without purchases";
    // The amount comes from the scripted converter; when its allowance is taken away the property
    // reads 0 instead.
    EXPECT_EQ(v["coins_allowance"], "150");
    EXPECT_EQ(v["game_language"], "English");
    EXPECT_EQ(system->currentIdentity(), "u-1");
}

TEST_F(GameAnalyticsFixture, ASecondGameScopeIdentifiesAgainButStartsNoSecondSession) {
    auto first = Make(true);
    // The first system is gone, but the requests object still remembers that the session start was
    // reported.
    first.reset();
    requests->lines.clear();
    // The identify requests are sent again in full. The session start is held back by the
    // remembered flag, and the sign-up by the profile not being new.
    auto second = Make(false);
    EXPECT_EQ(requests->lines, (std::vector<std::string>{"attribution identify u-1", StartUpSuperProperties,
                                                         "user create_time=2024-03-05T10:20:30.0450000Z", "identify u-1"}));
}

TEST_F(GameAnalyticsFixture, AChapterWithoutACoinAllowanceStillStartsAndReportsNone) {
    // Emptying the allowance must not stop the start-up: the property falls back to 0 and a single
    // error is logged.
    converter->allowance.reset();
    // Created before Make, because the error is logged while the system is being constructed.
    GameLoggerCapture log;
    auto system = Make(false);
    EXPECT_EQ(requests->values["coins_allowance"], "0");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Could no find coin allowance for area 7"));
}

TEST_F(GameAnalyticsFixture, DaysFromTheLastPurchaseCountCalendarDaysWithGroupSeparators) {
    struct Case {
        int64_t lastDayOfPurchase;
        const char* days;
    };
    const auto today = platform::DateTime::FromUnixMilliseconds(1709634030045, platform::DateTimeKind::Local);
    const int64_t day = 86'400'000;
    // Cuts the time of day off the timestamp: 10:20:30.045 is 37,230,045 ms, which leaves
    // 1,709,596,800,000 as the start of that day.
    const int64_t midnight = 1709634030045 - 1709634030045 % day;
    // Zero and negative values mean no purchase and give null. Midnight of the same day gives 0,
    // while one millisecond earlier already gives 1 although only about ten hours have passed, so
    // dates are compared and not elapsed time. 1234 days back shows the thousands separator.
    for (const Case c : {Case{0, "null"}, Case{-3, "null"}, Case{midnight, "0"}, Case{midnight - 1, "1"},
                         Case{midnight - 1234 * day, "1,234"}}) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(GameAnalyticsSystem::DaysFromLastPurchase(c.lastDayOfPurchase, today), c.days);
    }
    // Set before Make, since the purchase properties are checked as the constructor sends them.
    purchases.lastDayOfPurchase = midnight - 1234 * day;
    purchases.lifetimePurchases = 19.99f;
    purchases.completedPurchases = 3;
    auto system = Make(false);
    EXPECT_EQ(requests->values["days_from_last_purchase"], "1,234");
    EXPECT_EQ(requests->values["lifetime_purchases"], "19.99");
    EXPECT_EQ(requests->values["completed_purchases"], "3");
}

TEST_F(GameAnalyticsFixture, LogicalWalletChangesReportTheirCatalogueEvent) {
    struct Case {
        const char* name;
        CurrencyChangedMessage message;
        std::vector<std::string> lines;
        std::vector<std::string> keys;
    };
    auto discounted = Change(ResourceType::Gems, -10);
    // Change leaves the discount at its default, so it is set on this message separately. The
    // other outgoing coins case has none and therefore no discount key.
    discounted.discountPercent = 0.5f;
    // An empty list of lines means the message must send nothing at all. The same coin change is
    // silent in both visual phases, a dynamic resource is reported when spent but not when gained,
    // and gear and keycards have no event here.
    const Case cases[] = {
        {"coins in", Change(ResourceType::Coins, 40, 38), {"event coins in"}, {"coins_amount", "coins_amount_before_rounding", "source"}},
        {"coins out", Change(ResourceType::Coins, -25, -24), {"event coins out"}, {"coins_amount", "coins_amount_before_rounding", "source"}},
        {"gems out with a discount", discounted, {"event gems out"}, {"gems_amount", "source", "discount_resource_percent"}},
        {"revive tokens in", Change(ResourceType::ReviveTokens, 1), {"event revive tokens in"}, {"revive_tokens_amount", "source"}},
        {"a visual change", Change(ResourceType::Coins, 40, 40, PlayerWalletUpdate::Visual), {}, {}},
        {"a forced visual change", Change(ResourceType::Coins, 40, 40, PlayerWalletUpdate::ForcedVisual), {}, {}},
        {"a dynamic resource used", Change(ResourceType::Dynamic, -3), {"event resource used"}, {"dynamic_resource_id", "resource_amount"}},
        {"a dynamic resource gained", Change(ResourceType::Dynamic, 3), {}, {}},
        {"gear", Change(ResourceType::Gear, 1), {}, {}},
        {"a keycard", Change(ResourceType::GoldenKeycard, 1), {}, {}},
    };
    auto system = Make(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the start-up traffic on the first pass and the previous case's event on later
        // ones, so both lists hold just what this message caused.
        requests->lines.clear();
        requests->events.clear();
        currencies->Publish(c.message);
        EXPECT_EQ(requests->lines, c.lines);
        // Silent cases stop here, because events is empty and at(0) would throw.
        if (c.lines.empty()) continue;
        std::vector<std::string> keys;
        for (const auto& [key, value] : requests->events.at(0)) keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
    }
    currencies->Publish(Change(ResourceType::Coins, -25, -24));
    // Spending arrives as -25 but is reported as 25; the direction is carried by the event name,
    // and the amount before rounding loses its sign in the same way.
    EXPECT_EQ(std::any_cast<int64_t>(requests->events.back().at("coins_amount")), 25);
    EXPECT_EQ(std::any_cast<int64_t>(requests->events.back().at("coins_amount_before_rounding")), 24);
    currencies->Publish(Change(ResourceType::Dynamic, -3));
    // Dynamic resources share one type, so the event names the wallet by its id.
    EXPECT_EQ(std::any_cast<std::string>(requests->events.back().at("dynamic_resource_id")), "epic_shard");
    EXPECT_EQ(std::any_cast<int64_t>(requests->events.back().at("resource_amount")), 3);
}

TEST_F(GameAnalyticsFixture, TheGamesMessagesKeepTheStatePropertiesCurrent) {
    auto system = Make(false);
    // Drops the start-up lines so that the list below starts with the first published message.
    requests->lines.clear();
    gameStates->Publish(GameStateChangedMessage{"GameStateMetagame"});
    // The message is empty, so the balances sent in response have to come from the profile.
    // Compared with the start-up set, this one also carries the gear duplicates.
    resources->Publish({});
    languages->Publish({});
    // Gaining and losing focus are sent as immediate events. Pausing adds no line: the golden
    // crate event follows the lost focus directly in the expected list.
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::GainedFocus});
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::LostFocus});
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Paused});
    // A message from the broker goes out as an ordinary event, while the request below asks for
    // immediate sending with its last argument.
    messages->Publish(GameAnalyticsMessage{"golden crate opened", {}});
    system->Invoke(GameAnalyticsRequest{"alias removed", {}, true});
    // Sends a shorter set of super properties and then identifies again. Neither the attribution
    // identify nor the user property is repeated.
    system->ResendIdentify(true);
    system->ReportAttributionRevenue("USD", 0.4, {});
    EXPECT_EQ(requests->lines,
              (std::vector<std::string>{"super gameplay_state,gameplay_state_breadcrumbs",
                                        "super coins_balance,gems_balance,energy_balance,gear_dups_balance,coins_balance_in_allowance",
                                        "super game_language", "immediate app gain focus", "immediate app lose focus",
                                        "event golden crate opened", "immediate alias removed",
                                        "super coins_balance_in_allowance,gems_balance,energy_balance,completed_purchases,"
                                        "lifetime_purchases,user_id",
                                        "identify u-1", "revenue USD"}));
    // The broker outlives the system, so publishing after this point would call into a destroyed
    // object if a subscription were still held.
    system.reset();
    messages->Publish(GameAnalyticsMessage{"after the scope", {}});
    EXPECT_EQ(requests->lines.back(), "revenue USD") << "disposal releases the subscriptions";
}

}  // namespace quorvex::tests::GameAnalyticsSystemTest
