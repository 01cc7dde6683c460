#include "platform/kits/remoteconfig/RemoteConfigService.h"

#include <gtest/gtest.h>

#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/kits/remoteconfig/RemoteConfigServer.h"
#include "platform/log/LogCapture.h"
#include "platform/tasks/Tasks.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::RemoteConfigServiceTest {

using Json = nlohmann::ordered_json;
using testsupport::StepUntil;

namespace {

const char* const productionDocument = R"({
  "assignmentId": "assign-7",
  "configAssignmentHash": "hash-7",
  "entries": [
    {"key": "Globals", "type": "json", "value": {"rows": [{"id": 1}]}},
    {"key": "Store", "type": "json", "value": {"rows": []}},
    {"key": "LocX Keys", "type": "json", "value": [{"String ID": "GENERIC.OK", "English": "OK"}]},
    {"key": "spring_sale", "type": "json", "schemaId": "sellx_campaign", "value": {"Name": "spring_sale"}},
    {"key": "coin_rain", "type": "json", "schemaId": "sellx_popup_event", "value": {"Name": "coin_rain"}},
    {"key": "ABTestId", "type": "string", "value": "group-b"},
    {"key": "MaxEnergy", "type": "int", "value": 30},
    {"key": "AdsOn", "type": "bool", "value": true},
    {"key": "Speed", "type": "float", "value": 1.5}
  ]
})";

struct Outcome {
    std::optional<RuntimeConfig> answer;
    std::string failure;
    std::vector<FetchCompletedArgs> completions;
    bool operator==(const Outcome&) const = default;
};

struct RemoteConfigTest : ::testing::Test {
    Runtime runtime;
    LogCapture log;
    TempFolder documents;

    void SetUp() override {
        documents.Write("production.json", productionDocument);
        documents.Write("default.json", R"({"entries": [{"key": "ABTestId", "value": "plain"}]})");
        documents.Write("broken.json", R"({"entries": [{"value": 1}]})");
        // An operator's runaway nesting: read naively, it overflows the stack.
        documents.Write("deep.json", R"({"entries": [{"key": "ABTestId", "value": )" + std::string(100000, '[') + std::string(100000, ']') +
                                         "}]}");
    }

    Outcome Run(RemoteConfigService& service, const RemoteConfigFilter& filter) {
        Outcome outcome;
        auto subscription = service.FetchCompleted.Subscribe([&](FetchCompletedArgs args) { outcome.completions.push_back(args); });
        auto task = service.Fetch({{"userId", "player-1"}}, {{"appVersion", "1.2.3.45"}}, filter);
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        try {
            outcome.answer = task.GetResult();
        } catch (const RemoteConfigException& e) {
            outcome.failure = e.Message();
        }
        return outcome;
    }
};

RemoteConfigFilter Keys(std::vector<std::string> keys) {
    RemoteConfigFilter filter;
    filter.key = std::move(keys);
    return filter;
}

}  // namespace

TEST_F(RemoteConfigTest, HttpAndEmbeddedGiveTheSameAnswers) {
    RemoteConfigServer server(documents.Path());
    struct Case {
        const char* name;
        std::optional<std::string> environment;
        RemoteConfigFilter filter;
    };
    RemoteConfigFilter sellx;
    sellx.schemaId = std::vector<std::string>{"sellx_campaign", "sellx_popup_event"};
    RemoteConfigFilter typed;
    typed.type = std::vector<std::string>{"int", "bool"};
    RemoteConfigFilter both = Keys({"Globals", "spring_sale"});
    both.schemaId = std::vector<std::string>{"sellx_campaign"};
    const Case cases[] = {
        {"data tables", "production", Keys({"Globals", "Store", "Chapters"})},
        {"localisation", "production", Keys({"LocX Keys"})},
        {"campaigns by schema", "production", sellx},
        {"key and schema together", "production", both},
        {"by type", "production", typed},
        {"a/b id", "production", Keys({"ABTestId"})},
        {"nothing matches", "production", Keys({"Nope"})},
        {"no environment set", std::nullopt, Keys({"ABTestId"})},
        {"unknown environment", "staging", Keys({"ABTestId"})},
        {"environment that is a path", "../production", Keys({"ABTestId"})},
        {"malformed document", "broken", Keys({"ABTestId"})},
        {"document nested 100000 deep", "deep", Keys({"ABTestId"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto embedded = RemoteConfigService::Create(std::make_shared<EmbeddedRemoteConfigProvider>(documents.Path()));
        auto http = RemoteConfigService::Create(std::make_shared<HttpRemoteConfigProvider>(server.address()));
        for (auto* service : {embedded.get(), http.get()}) {
            service->SetCustomUserId("player-1");
            if (c.environment) service->SetEnvironmentId(*c.environment);
        }
        const Outcome viaEmbedded = Run(*embedded, c.filter);
        const Outcome viaHttp = Run(*http, c.filter);
        EXPECT_EQ(viaEmbedded, viaHttp) << "embedded: " << (viaEmbedded.answer ? viaEmbedded.answer->ToJson().dump() : viaEmbedded.failure)
                                        << "\nhttp: " << (viaHttp.answer ? viaHttp.answer->ToJson().dump() : viaHttp.failure);
    }

    // Spot checks that the shared answers are the right ones.
    auto service = RemoteConfigService::Create(std::make_shared<HttpRemoteConfigProvider>(server.address()));
    service->SetEnvironmentId("production");
    auto tables = Run(*service, Keys({"Globals", "Store", "Chapters"}));
    ASSERT_TRUE(tables.answer && tables.answer->config);
    EXPECT_EQ(tables.answer->config->dump(), R"({"Globals":{"rows":[{"id":1}]},"Store":{"rows":[]}})");
    EXPECT_EQ(tables.answer->assignmentId, "assign-7");
    EXPECT_EQ(tables.answer->configAssignmentHash, "hash-7");
    auto campaigns = Run(*service, sellx);
    ASSERT_TRUE(campaigns.answer && campaigns.answer->config);
    EXPECT_EQ(campaigns.answer->config->size(), 2u);
    EXPECT_FALSE(Run(*service, Keys({"Nope"})).answer->config.has_value());
    service->SetEnvironmentId("deep");
    EXPECT_NE(Run(*service, Keys({"ABTestId"})).failure.find("remoteconfig/deep.json: the document nests deeper than 128 levels"),
              std::string::npos);
    service->SetEnvironmentId("../production");
    EXPECT_EQ(Run(*service, Keys({"ABTestId"})).failure, "Unknown remote configuration environment '../production'.");

    const auto sent = Json::parse(server.server().Received().back().body);
    EXPECT_EQ(sent["customUserId"], "");
    EXPECT_EQ(sent["user"]["userId"], "player-1");
    EXPECT_EQ(sent["app"]["appVersion"], "1.2.3.45");
    EXPECT_EQ(sent["filter"]["key"], Json::array({"ABTestId"}));
    EXPECT_TRUE(sent["filter"]["schemaId"].is_null());
}

TEST_F(RemoteConfigTest, SettingsAccumulateAndTypedReadsFallBack) {
    auto service = RemoteConfigService::Create(std::make_shared<EmbeddedRemoteConfigProvider>(documents.Path()));
    EXPECT_EQ(service->GetInt("MaxEnergy", 7), 7);
    service->SetEnvironmentId("production");
    Run(*service, Keys({"MaxEnergy", "AdsOn"}));
    Run(*service, Keys({"Speed", "ABTestId"}));
    struct Case {
        const char* key;
        int32_t asInt;
        bool asBool;
        float asFloat;
        std::string asText;
    };
    const Case cases[] = {
        {"MaxEnergy", 30, false, 30.0f, "-"},
        {"AdsOn", -1, true, -1.0f, "-"},
        {"Speed", -1, false, 1.5f, "-"},
        {"ABTestId", -1, false, -1.0f, "group-b"},
        {"Missing", -1, false, -1.0f, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(service->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(service->GetBool(c.key, false), c.asBool);
        EXPECT_EQ(service->GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(service->GetString(c.key, "-"), c.asText);
    }
    EXPECT_EQ(service->GetLong("MaxEnergy", 0), 30);
    EXPECT_TRUE(service->HasKey("Speed"));
}

TEST_F(RemoteConfigTest, FetchCompletedTellsOriginAndStatus) {
    LoopbackServer closed;
    const std::string address = closed.address();
    closed.Stop();
    auto unreachable = RemoteConfigService::Create(std::make_shared<HttpRemoteConfigProvider>(address));
    auto failed = Run(*unreachable, Keys({"ABTestId"}));
    EXPECT_EQ(failed.failure, "The remote configuration service could not be reached: Cannot connect to destination host");
    EXPECT_EQ(failed.completions, (std::vector<FetchCompletedArgs>{{ConfigOrigin::Default, ConfigRequestStatus::Failed}}));

    auto fake = std::make_shared<FakeRemoteConfigProvider>();
    fake->Script("ABTestId", {RuntimeConfig{Json{{"ABTestId", "x"}}, "a", "h"}, std::nullopt, 1});
    fake->Script("ABTestId", {{}, "service down", 1});
    auto service = RemoteConfigService::Create(fake);
    auto first = Run(*service, Keys({"ABTestId"}));
    auto second = Run(*service, Keys({"ABTestId"}));
    EXPECT_EQ(first.completions, (std::vector<FetchCompletedArgs>{{ConfigOrigin::Remote, ConfigRequestStatus::Success}}));
    EXPECT_EQ(second.failure, "service down");
    EXPECT_EQ(second.completions, (std::vector<FetchCompletedArgs>{{ConfigOrigin::Remote, ConfigRequestStatus::Failed}}));
    EXPECT_EQ(service->GetString("ABTestId"), "x");
}

TEST_F(RemoteConfigTest, TheFakeAnswersByFilterNameAfterItsLatency) {
    auto fake = std::make_shared<FakeRemoteConfigProvider>();
    fake->Script("sellx_campaign", {RuntimeConfig{Json{{"c", 1}}, "id", "hash"}, std::nullopt, 3});
    fake->SetHasInternet(false);
    auto service = RemoteConfigService::Create(fake);
    service->SetCustomUserId("u-9");
    EXPECT_FALSE(service->HasInternet());

    RemoteConfigFilter sellx;
    sellx.schemaId = std::vector<std::string>{"sellx_campaign", "sellx_popup_event"};
    auto task = service->Fetch(Json::object(), Json::object(), sellx);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(task.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().configAssignmentHash, "hash");

    auto unscripted = service->Fetch(Json::object(), Json::object(), Keys({"LocX Keys"}));
    runtime.Step();
    EXPECT_THROW(unscripted.GetResult(), RemoteConfigException);
    ASSERT_EQ(fake->requests().size(), 2u);
    EXPECT_EQ(fake->requests()[0].customUserId, "u-9");
}

}  // namespace quorvex::tests::RemoteConfigServiceTest
