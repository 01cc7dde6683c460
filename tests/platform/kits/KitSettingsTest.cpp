/*
 * Checks how kit settings are read from JSON and which service each section then creates. The
 * factories give an embedded service or an HTTP client behind the same interface, so the tests
 * look at the concrete type and run a few calls through the runtime. The shipped settings file is
 * loaded as it stands, which makes these tests fail when an edit to it breaks the defaults.
 * Mistakes in the settings have to raise a FormatException, in most cases with an exact message.
 */
#include "platform/kits/KitSettings.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/tasks/Tasks.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::KitSettingsTest {

using Json = nlohmann::ordered_json;

namespace {

// Starts from this source's own path: from tests/platform/kits, three steps up lead to the folder
// that holds content. Moving this file to another depth breaks the path.
const std::filesystem::path contentFolder = std::filesystem::path(__FILE__).parent_path() / "../../../content";

}  // namespace

TEST(KitSettings, TheShippedSettingsPickTheEmbeddedServicesAndTheyWork) {
    Runtime runtime;
    TempFolder data;
    const auto settings = KitSettings::Load(contentFolder / "Settings/kits.json");
    for (const auto* address : {&settings.internetProbe.address, &settings.remoteConfig.address, &settings.cloudDatabase.address,
                                &settings.cloudStorage.address}) {
        EXPECT_EQ(*address, "");
    }
    EXPECT_TRUE(settings.CreateInternetProbe()->Check());

    auto remoteConfig = settings.CreateRemoteConfigService(contentFolder);
    RemoteConfigFilter filter;
    // Narrows the fetch to one key. The embedded service must answer within the single step below,
    // without any waiting on a network.
    filter.key = std::vector<std::string>{"ABTestId"};
    auto fetch = remoteConfig->Fetch(Json::object(), Json::object(), filter);
    runtime.Step();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(fetch.GetResult().assignmentId, "embedded-default");

    auto database = settings.CreateCloudDatabase(data.Path());
    // The factory returns an interface pointer, so the cast is what shows which implementation was
    // picked.
    EXPECT_NE(dynamic_cast<EmbeddedCloudDatabase*>(database.get()), nullptr);
    EXPECT_NE(dynamic_cast<EmbeddedCloudStorage*>(settings.CreateCloudStorage(data.Path()).get()), nullptr);
    auto write = database->Set("probe", 1);
    runtime.Step();
    // GetResult throws if the write failed, so this confirms that the embedded database can store
    // a value and not merely that it was created.
    EXPECT_NO_THROW(write.GetResult());
    // The database file appears below the folder handed to the factory, which here is a temporary
    // one.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "cloud/database.sqlite"));
}

TEST(KitSettings, AddressesPickHttpAndMistakesAreNamed) {
    auto settings = KitSettings::FromJson(Json::parse(
        R"({"cloudDatabase": {"address": "http://127.0.0.1:9"}, "cloudStorage": {"address": "https://127.0.0.1:9/bucket"}})"));
    // The folder does not exist, and with an address set the factory must not need it. The test
    // makes no call on either client, so nothing has to listen at these addresses.
    EXPECT_NE(dynamic_cast<HttpCloudDatabase*>(settings.CreateCloudDatabase("/nonexistent").get()), nullptr);
    EXPECT_NE(dynamic_cast<HttpCloudStorage*>(settings.CreateCloudStorage("/nonexistent").get()), nullptr);

    struct Case {
        const char* json;
        const char* message;
    };
    // A misspelt name is an error instead of being ignored, so "adress" cannot silently leave a
    // default in force. Zero and negative limits fail differently: -5 is no whole number from 0,
    // while 0 is one but would switch the limit off. A latency may be 0.
    const Case cases[] = {
        {R"({"remoteConfig": {"adress": "x"}})", "Kit settings \"remoteConfig\" has an unknown member \"adress\"."},
        {R"({"ads": {}})", "Kit settings have an unknown section \"ads\"."},
        {R"({"cloudStorage": {"address": "ftp://host/"}})", "Kit settings \"cloudStorage.address\": an address starts with http:// or https://."},
        {R"({"consent": {"form": "maybe"}})", "Kit settings \"consent.form\": \"maybe\" is not one of \"obtained\", \"dismissed\", \"error\"."},
        {R"({"gamesService": {"latencyFrames": -1}})", "Kit settings \"gamesService.latencyFrames\": expected a whole number from 0."},
        {R"({"haptics": {"supported": "yes"}})", "Kit settings \"haptics.supported\": expected true or false."},
        {R"({"analytics": {"environment": "Staging"}})", "Kit settings \"analytics.environment\": \"Staging\" is not one of \"Dev\", \"Prod\"."},
        {R"({"analytics": {"timeoutSeconds": 0}})", "Kit settings \"analytics.timeoutSeconds\": must be above 0, so that no answer is unbounded."},
        {R"({"cloudStorage": {"maxAnswerBytes": 0}})", "Kit settings \"cloudStorage.maxAnswerBytes\": must be above 0, so that no answer is unbounded."},
        {R"({"geolocation": {"maxAnswerBytes": -5}})", "Kit settings \"geolocation.maxAnswerBytes\": expected a whole number from 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            KitSettings::FromJson(Json::parse(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const FormatException& e) {
            // The whole message is compared, so rewording one in KitSettings means updating this
            // table.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(KitSettings, AnalyticsGoesToTheEmbeddedSinkUnlessAnAddressIsSetOrItIsOff) {
    Runtime runtime;
    TempFolder data;
    const auto shipped = KitSettings::Load(contentFolder / "Settings/kits.json");
    EXPECT_EQ(shipped.analytics.address, "");
    EXPECT_EQ(shipped.analytics.environment, "Prod");
    // Only the length of the token is checked, so replacing it with another of 32 characters keeps
    // the test passing.
    EXPECT_EQ(shipped.analytics.integrationToken.size(), 32u);
    auto sink = shipped.CreateAnalyticsSink(data.Path());
    ASSERT_NE(sink, nullptr);
    // The root comes from the sink when there is one. The caller passes the sink in, and passes
    // null when analytics goes to a remote address.
    EXPECT_EQ(shipped.AnalyticsRoot(sink.get()), sink->root());
    EXPECT_EQ(sink->file(), data.Path() / "analytics/ingestion.jsonl");

    auto remote = KitSettings::FromJson(Json::parse(R"({"analytics": {"address": "https://ingest.example.test/api"}})"));
    EXPECT_EQ(remote.CreateAnalyticsSink(data.Path()), nullptr);
    // A slash is added to the configured address, so that a relative path can be appended to the
    // root directly.
    EXPECT_EQ(remote.AnalyticsRoot(nullptr), "https://ingest.example.test/api/");
    auto off = KitSettings::FromJson(Json::parse(R"({"analytics": {"disableAnalytics": true}})"));
    // Null stands for two different cases: records go to a remote address, or analytics is
    // switched off. The pointer alone does not tell a caller which one applies.
    EXPECT_EQ(off.CreateAnalyticsSink(data.Path()), nullptr);
}

TEST(KitSettings, TheAdKeysSitBesideTheStandInScriptsAndTheirMistakesAreNamed) {
    const auto shipped = KitSettings::Load(contentFolder / "Settings/kits.json");
    EXPECT_FALSE(shipped.adKeys.mediationProd.androidAppKey.empty());
    EXPECT_FALSE(shipped.adKeys.devicesBlacklist.empty());
    EXPECT_FALSE(shipped.attributionSdkKey.empty());

    // One section feeds two readers: loadLatencyFrames goes to adMediation and the keys go to
    // adKeys. Since unknown members are refused, each reader has to put up with the other's names;
    // "attribution" is shared in the same way.
    const auto settings = KitSettings::FromJson(Json::parse(R"({
        "adMediation": {"loadLatencyFrames": 2, "mediationDev": {"androidAppKey": "dev-app"},
                        "adAttributionProd": {"devKey": "k", "iosAppId": "42"}, "devicesBlacklist": ["SM-A105F"]},
        "attribution": {"sdkKey": "sdk", "eventFailure": "no"}})"));
    EXPECT_EQ(settings.adMediation.loadLatencyFrames, 2) << "the stand-in still reads its own members";
    EXPECT_EQ(settings.adKeys.mediationDev.androidAppKey, "dev-app");
    EXPECT_EQ(settings.adKeys.adAttributionProd.iosAppId, "42");
    EXPECT_EQ(settings.adKeys.devicesBlacklist, (std::vector<std::string>{"SM-A105F"}));
    EXPECT_EQ(settings.attributionSdkKey, "sdk");
    EXPECT_EQ(settings.attribution.eventFailure, std::optional<std::string>("no"));

    // The strict checks also reach inside the key groups: an unknown member, a text in place of a
    // list and a text in place of an object are all refused.
    for (const char* bad : {R"({"adMediation": {"mediationDev": {"appKey": "x"}}})", R"({"adMediation": {"devicesBlacklist": "SM-A105F"}})",
                            R"({"adMediation": {"mediationProd": "x"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(KitSettings::FromJson(Json::parse(bad)), FormatException);
    }
}

}  // namespace quorvex::tests::KitSettingsTest
