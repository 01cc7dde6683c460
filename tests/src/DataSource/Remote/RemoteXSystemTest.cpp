/*
 * Drives RemoteXSystem through its three kinds of remote data, DataX, LocX and SellX, plus the
 * A/B-test identifier. Each kind can be applied from a built-in, cached or live source. The
 * fixture wires the real config system, cache and content to a fake provider, and records reports
 * and published messages, so a test scripts answers, runs a task by stepping the runtime, and
 * compares what was recorded. Most failures must end in a report and a fallback, not in a failed
 * task, which is why Run is nearly always expected to return an empty text. Cache files are
 * written on another thread, so they are looked at only after waiting for the writer.
 */
#include "DataSource/Remote/RemoteXSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/ContentAssets.h"
#include "platform/core/Event.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/json/Json.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/runtime/Runtime.h"

#include "Constants/FileNames.h"
#include "DataSource/Remote/Cache/CacheSystem.h"
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"
#include "support/FakeTimingService.h"
#include "support/FileSizeLimit.h"
#include "support/RealTimeSteps.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::RemoteXSystemTest {

using platform::File;
using platform::Json;
using platform::JsonValue;

namespace {

// Every loading report as one line: "DataX loaded Live embedded-default", "LocX error Cached: <message>".
struct Reports final : ILoadingAnalyticsRequests {
    // Kept in order of arrival, so a test can compare the whole sequence, including a failure
    // followed by its fallback.
    std::vector<std::string> lines;
    // The line holds only the source of a SellX load, so the full request is kept for tests that
    // look at its events and analytics.
    std::vector<LoadingAnalyticsTrackSellXRequest> sellX;

    static std::string Error(const char* kind, ConfigSource source, const std::string& message) {
        return std::string(kind) + " error " + ToString(source) + ": " + message;
    }
    LoadingAnalyticsTrackDataXResponse Invoke(const LoadingAnalyticsTrackDataXRequest& r) override {
        lines.push_back("DataX loaded " + ToString(r.source) + " " + r.configName);
        return {};
    }
    LoadingAnalyticsTrackDataXErrorResponse Invoke(const LoadingAnalyticsTrackDataXErrorRequest& r) override {
        lines.push_back(Error("DataX", r.source, r.errorMessage));
        return {};
    }
    LoadingAnalyticsTrackLocXResponse Invoke(const LoadingAnalyticsTrackLocXRequest& r) override {
        lines.push_back("LocX loaded " + ToString(r.source));
        return {};
    }
    LoadingAnalyticsTrackLocXErrorResponse Invoke(const LoadingAnalyticsTrackLocXErrorRequest& r) override {
        lines.push_back(Error("LocX", r.source, r.errorMessage));
        return {};
    }
    LoadingAnalyticsTrackSellXResponse Invoke(const LoadingAnalyticsTrackSellXRequest& r) override {
        lines.push_back("SellX loaded " + ToString(r.source));
        sellX.push_back(r);
        return {};
    }
    LoadingAnalyticsTrackSellXErrorResponse Invoke(const LoadingAnalyticsTrackSellXErrorRequest& r) override {
        lines.push_back(Error("SellX", r.source, r.errorMessage));
        return {};
    }
};

// Records published messages. The hook runs before the message is stored, so a hook that throws
// leaves nothing recorded, and a hook can also act while the system is still inside Publish.
template <class T>
struct Publisher final : platform::IPublisher<T> {
    std::vector<T> published;
    std::function<void(const T&)> onPublish;
    void Publish(const T& message) override {
        if (onPublish) onPublish(message);
        published.push_back(message);
    }
};

// Lets a test raise SellX lifetime events itself by invoking the event that the system has
// subscribed to.
struct LifetimeBroker final : platform::ISubscriber<SellXEventLifetimeMessage> {
    platform::Event<const SellXEventLifetimeMessage&> event;
    platform::Subscription Subscribe(std::function<void(const SellXEventLifetimeMessage&)> handler) override {
        return event.Subscribe(std::move(handler));
    }
};

// The members depend on each other in declaration order: the cache folder comes before the runtime
// that uses it, and the content root is set before the built-in sources load. Moving a member can
// break the set-up without a compile error.
struct RemoteXFixture : ::testing::Test {
    TempFolder cacheFolder;
    platform::Runtime runtime{[this] {
        platform::RuntimeOptions options;
        options.temporaryCacheFolder = cacheFolder.Path();
        return options;
    }()};
    // The lambda is there for its side effect as well as its value, because loading the built-in
    // DataX below reads from this root.
    std::filesystem::path content = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return support::RepoContentFolder();
    }();
    platform::RemoteConfigDocuments documents{content / "remoteconfig"};
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<platform::FakeRemoteConfigProvider> provider = std::make_shared<platform::FakeRemoteConfigProvider>();
    std::shared_ptr<platform::RemoteConfigService> service = platform::RemoteConfigService::Create(provider);
    // Starts with the built-in values, so a configuration is active before the first apply.
    std::shared_ptr<DataXConfigSystem> dataX = DataXBuiltInSources::Load().CreateConfigSystem(timing, service);
    // Works in the temporary folder, so each test begins without cache files.
    std::shared_ptr<CacheSystem> cache = std::make_shared<CacheSystem>(nullptr, timing, cacheFolder.Path());
    // Everything is switched on to begin with. The system shares this object and looks at it on
    // each call, so a test can flip a switch after construction.
    std::shared_ptr<BackendConfiguration> backend = [] {
        auto config = std::make_shared<BackendConfiguration>();
        config->enableDataX = config->enableLocX = config->enableSellX = true;
        config->environment = BackendEnvironment::Staging;
        config->stagingEnvId = "default";
        return config;
    }();
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>> deviceInfo = [] {
        auto handler = std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>();
        handler->answer = [](const DeviceInfoRequest&) {
            DeviceInfoResponse response;
            response.appVersion = {"1.4.2", "57", ""};
            return response;
        };
        return handler;
    }();
    std::shared_ptr<fakes::Handler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>> patch =
        std::make_shared<fakes::Handler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>>();
    std::shared_ptr<Publisher<DataXConfigAppliedMessage>> dataXApplied = std::make_shared<Publisher<DataXConfigAppliedMessage>>();
    std::shared_ptr<Publisher<SellXConfigAppliedMessage>> sellXApplied = std::make_shared<Publisher<SellXConfigAppliedMessage>>();
    std::shared_ptr<Publisher<LocXConfigAppliedMessage>> locXApplied = std::make_shared<Publisher<LocXConfigAppliedMessage>>();
    // Declared before the system, so it outlives the system's subscription when the fixture is
    // destroyed.
    LifetimeBroker lifetime;
    std::shared_ptr<RemoteXSystem> system;
    GameLoggerCapture log;

    // The cache is initialised before the system is built, as a start of the game would find it.
    void SetUp() override {
        cache->InitializeCache("1.4.2.57");
        Make();
    }
    // Builds the system from whatever the members hold now. A test that replaces the service or
    // the cache must call this again, because the existing system keeps the old one. The attribute
    // calls follow at once so that each fetch carries them.
    void Make() {
        system = std::make_shared<RemoteXSystem>(backend, timing, dataX, cache, [] { return std::string("player-1"); }, reports,
                                                 deviceInfo, patch, dataXApplied, sellXApplied, locXApplied, lifetime, service);
        system->InitializeDataXFilterAttributes();
        system->InitializeSellXFilterAttributes();
        system->InitializeLocXFilterAttributes();
        system->InitializeGenericAttributes();
    }

    // The embedded default's answer to a filter naming this key or schema id.
    platform::RuntimeConfig Embedded(const std::string& name, bool bySchema = false) {
        // With bySchema the name plays no part in the filter, and the two SellX schemas are asked
        // for. Otherwise "Globals" stands for the whole DataX request of eleven sheets, and other
        // names ask for their own key only.
        platform::RemoteConfigRequest request;
        if (bySchema) request.filter.schemaId = std::vector<std::string>{"sellx_campaign", "sellx_popup_event"};
        else request.filter.key = name == "Globals" ? std::vector<std::string>{"Globals", "ExtraEnergyPopUp", "RateUs", "Leaderboard",
                                                                                 "SKU", "Store", "Chapters", "GearData", "GearWeightsData",
                                                                                 "RandomDistribution", "BaseValues"}
                                                    : std::vector<std::string>{name};
        return documents.Answer(request);
    }
    // Adds a successful answer for the request known by this name. Calling it repeatedly queues
    // answers for successive fetches.
    void Script(const std::string& name, platform::RuntimeConfig config) {
        platform::FakeRemoteConfigProvider::Answer answer;
        answer.config = std::move(config);
        provider->Script(name, answer);
    }
    // Adds an answer that fails with the given message, which is the text the error reports should
    // carry.
    void ScriptFailure(const std::string& name, const std::string& message) {
        platform::FakeRemoteConfigProvider::Answer answer;
        answer.failure = message;
        provider->Script(name, answer);
    }
    // Runs the task to its end; its failure message, or empty.
    template <class T>
    std::string Run(platform::Task<T> task) {
        // The task only advances while the runtime is stepped. If it does not complete, the test
        // is marked as failed here.
        EXPECT_TRUE(testsupport::StepUntil(runtime, [&] { return task.IsCompleted(); }));
        if (!task.Exception()) return {};
        // The message is taken first. The result is then fetched only for its exception, which is
        // dropped because the text is already in hand.
        const std::string message = platform::ToException(task.Exception())->Message();
        try {
            (void)task.GetResult();
        } catch (...) {
        }
        return message;
    }
    // The system's own error lines (the config system also logs each failed fetch), or those of
    // another level.
    std::vector<std::string> Errors(LogLevel level = LogLevel::Error) const {
        // Selects by the "[RemoteXSystem]" prefix and keeps the order of logging.
        std::vector<std::string> mine;
        for (const auto& line : log.Messages(level)) {
            if (line.rfind("[RemoteXSystem]", 0) == 0) mine.push_back(line);
        }
        return mine;
    }
    // A cache file once the shared writer is done with it.
    std::filesystem::path Settled(const char* name) const {
        // Without this wait a test could look for the file while the write is still pending and
        // see an old state or none.
        const auto path = cacheFolder.Path() / name;
        platform::FileWriter::Shared().Wait(path);
        return path;
    }
    bool CacheFile(const char* name) const { return File::Exists(Settled(name)); }
    // Returns a copy of the embedded DataX sheets, which a test can damage before scripting it as
    // a live answer.
    JsonValue EmbeddedSheets() { return *Embedded("Globals").config; }
};

}  // namespace

TEST_F(RemoteXFixture, ConstructionSetsTheServiceAndTheAttributesGoWithEveryFetch) {
    // Both values are set while the system is built, before a fetch: the user from the callback,
    // the environment from the staging id.
    EXPECT_EQ(service->customUserId(), "player-1");
    EXPECT_EQ(service->environmentId(), "default");
    Script("ABTestId", Embedded("ABTestId"));
    EXPECT_EQ(Run(system->TryGetABTestingId()), "");
    ASSERT_EQ(provider->requests().size(), 1u);
    const auto& request = provider->requests()[0];
    EXPECT_EQ(request.user, Json::Parse(R"({"userId":"player-1"})"));
    // "1.4.2" with build "57" is sent in full and in parts: the global version is the first
    // number, 1, and the local version the second, 4.
    EXPECT_EQ(request.app, Json::Parse(R"({"appVersion":"1.4.2.57","simpleAppVersion":"1.4.2","globalAppVersion":"1","localAppVersion":"4"})"));
    EXPECT_EQ(request.filter.key, std::vector<std::string>{"ABTestId"});
}

// Walks through a first start in the usual order, built-in, cached, live, and then a restart that
// finds the caches written by the first.
TEST_F(RemoteXFixture, AFirstStartWithoutCacheFallsBackToBuiltInAndAppliesTheEmbeddedLiveDocuments) {
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Baked, {})), "");
    // There is no cache yet, so DataX goes back to the built-in values. None of these early steps
    // sends a loading report.
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Cached, {})), "");
    EXPECT_TRUE(reports->lines.empty());
    EXPECT_TRUE(sellXApplied->published.empty());
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked);

    Script("Globals", Embedded("Globals"));
    Script("LocX Keys", Embedded("LocX Keys"));
    Script("sellx_campaign", Embedded("sellx_campaign", true));
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    // Raised before SellX is applied, so this event must not appear among the loaded ones.
    lifetime.event.Invoke({SellXEventLifetimeMessage::LifetimeEventType::Loaded, "before"});
    // Raised from inside Publish, the period in which the system collects loaded events. Only this
    // name is expected in the report.
    sellXApplied->onPublish = [this](const SellXConfigAppliedMessage&) {
        lifetime.event.Invoke({SellXEventLifetimeMessage::LifetimeEventType::Loaded, "spring_offer_popup"});
    };
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");

    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX loaded Live embedded-default", "LocX loaded Live", "SellX loaded Live"}));
    // Parsing and writing the shipped text again removes its layout, so the comparison is about
    // content and not white space.
    EXPECT_EQ(dataX->activeConfigData().data, Json::Write(Json::Parse(DataXBuiltInSources::Load().gameConfiguration)));
    ASSERT_EQ(patch->requests.size(), 1u);
    EXPECT_EQ(patch->requests[0].locXData.at("CHAPTER.4.TITLE").German, "Ruinen 1");
    EXPECT_EQ(patch->requests[0].locXData.at("SELLX.SPRING.TITLE").Indonesian, "Obral Musim Semi");
    ASSERT_EQ(sellXApplied->published.size(), 1u);
    const auto& applied = sellXApplied->published[0];
    EXPECT_FALSE(applied.isCacheData);
    ASSERT_EQ(applied.campaigns->size(), 1u);
    EXPECT_EQ(applied.campaigns->at("Spring Campaign")->Events.size(), 3u);
    EXPECT_TRUE(applied.unmodifiedCampaignHashes.empty());
    ASSERT_EQ(reports->sellX.size(), 1u);
    EXPECT_EQ(reports->sellX[0].loadedEvents, std::vector<std::string>{"spring_offer_popup"});
    // With no cached campaigns to compare against, the count is -1 and not 0, which would mean
    // that a comparison found none unchanged.
    EXPECT_EQ(reports->sellX[0].analyticsData.unmodifiedCount, -1);
    const AnyMap& loaded = reports->sellX[0].analyticsData.loadedCampaigns.at(0);
    // any_cast needs the exact stored type, so these lines also fix the analytics values as
    // std::string and int32_t.
    EXPECT_EQ(std::any_cast<std::string>(loaded.at("Start")), "01/01/2026 00:00:00");
    EXPECT_EQ(std::any_cast<int32_t>(loaded.at("Event Count")), 3);
    // Three for DataX: built-in, the cached step that fell back, and live. LocX has two, as its
    // cached step also publishes without a cache.
    EXPECT_EQ(dataXApplied->published.size(), 3u);
    EXPECT_EQ(locXApplied->published.size(), 2u);
    // These checks also wait for the writer, so the files are complete before the restart below
    // reads them.
    EXPECT_TRUE(CacheFile(FileNames::DATA_X_CACHE_FILENAME));
    EXPECT_TRUE(CacheFile(FileNames::LOC_X_CACHE_FILENAME));
    EXPECT_TRUE(CacheFile(FileNames::SELL_X_CACHE_FILENAME));

    // The next start applies the caches.
    auto restarted = std::make_shared<CacheSystem>(nullptr, timing, cacheFolder.Path());
    // A new cache object has nothing in memory, so what it offers must come from the files. The
    // version has to be the same as before.
    restarted->InitializeCache("1.4.2.57");
    cache = restarted;
    // The running system still holds the old cache object, so it is rebuilt around the new one.
    Make();
    reports->lines.clear();
    // The hook would raise another lifetime event during the cached apply, so it is removed.
    sellXApplied->onPublish = nullptr;
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX loaded Cached embedded-default", "LocX loaded Cached", "SellX loaded Cached"}));
    EXPECT_TRUE(sellXApplied->published.back().isCacheData);
    EXPECT_EQ(dataX->activeConfigData().data, cache->GetDataXCacheInfo()->data);
}

// Covers the reasons for not applying: an update of the same kind under way, the switch for all
// connections, and the switch for one kind.
TEST_F(RemoteXFixture, GuardsAndSwitchesFinishAtOnceWithoutPublishing) {
    Script("Globals", Embedded("Globals"));
    // The runtime is not stepped yet, so this update is still under way when the second one
    // starts.
    auto running = system->ApplyDataX(ConfigSource::Live, {});
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_TRUE(log.Contains("[RemoteXSystem] : DataX update already happening. Aborting this one."));
    // The aborted call must not disturb the first, which finishes normally with one message and
    // one request between them.
    EXPECT_EQ(Run(std::move(running)), "");
    EXPECT_EQ(dataXApplied->published.size(), 1u);
    EXPECT_EQ(provider->requests().size(), 1u);

    // This switch overrules the single ones, which are still on. It stops the built-in and cached
    // sources too, not just the live one.
    backend->disableAllRemoteConnections = true;
    for (auto source : {ConfigSource::Baked, ConfigSource::Cached, ConfigSource::Live}) {
        EXPECT_EQ(Run(system->ApplyDataX(source, {})), "");
        EXPECT_EQ(Run(system->ApplyLocX(source, {})), "");
        EXPECT_EQ(Run(system->ApplySellX(source, {})), "");
    }
    EXPECT_EQ(dataXApplied->published.size(), 1u);
    EXPECT_TRUE(locXApplied->published.empty());
    EXPECT_TRUE(log.Contains("[RemoteXSystem] : SellX is disabled from backend."));
    EXPECT_FALSE(system->IsRemoteDataTypeEnabled(RemoteDataType::DataX));

    backend->disableAllRemoteConnections = false;
    backend->enableLocX = false;
    EXPECT_TRUE(system->IsRemoteDataTypeEnabled(RemoteDataType::SellX));
    EXPECT_FALSE(system->IsRemoteDataTypeEnabled(RemoteDataType::LocX));
    // A value outside the known kinds counts as disabled.
    EXPECT_FALSE(system->IsRemoteDataTypeEnabled(static_cast<RemoteDataType>(7)));
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_TRUE(log.Contains("[RemoteXSystem] : LocX is disabled from backend."));

    backend->enableLocX = true;
    // Built-in LocX still publishes its message, with Baked as the source, so listeners learn that
    // this step is over.
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Baked, {})), "");
    ASSERT_EQ(locXApplied->published.size(), 1u);
    EXPECT_EQ(locXApplied->published[0].source, ConfigSource::Baked);
    EXPECT_EQ(timing->started.back(), "RemoteXSystem/Apply LocX - Baked");
}

TEST_F(RemoteXFixture, WithoutInternetDataXAndLocXUseTheirCachesAndSellXDoesNothing) {
    // Storing the table and initialising again with the same version makes it the cache the system
    // will find. DataX gets none, so its fallback differs below.
    cache->CacheLocX(LocXCacheInfo("1.4.2.57", "Test LocX name", {{"K", Language{}}}));
    cache->InitializeCache("1.4.2.57");
    provider->SetHasInternet(false);
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->TryGetABTestingId()), "");
    // No connection is an expected state, not an error.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // The fourth line comes from the A/B-test identifier, whose fetch is logged as DataX.
    EXPECT_EQ(Errors(LogLevel::Information), (std::vector<std::string>{"[RemoteXSystem] : No internet. Not fetching remote DataX.",
                                                                       "[RemoteXSystem] : No internet. Not fetching remote LocX.",
                                                                       "[RemoteXSystem] : No internet. Not fetching remote SellX.",
                                                                       "[RemoteXSystem] : No internet. Not fetching remote DataX."}));
    // LocX reports its cached table. DataX has no cache and publishes the built-in values without
    // a report, and SellX does neither.
    EXPECT_EQ(reports->lines, std::vector<std::string>{"LocX loaded Cached"});
    EXPECT_TRUE(provider->requests().empty());
    EXPECT_EQ(dataXApplied->published.size(), 1u);
}

// The fallbacks are the same as without internet, but each failure is now reported and logged as
// an error.
TEST_F(RemoteXFixture, AFailedFetchIsReportedAndHandledAsNoConnection) {
    cache->CacheLocX(LocXCacheInfo("1.4.2.57", "Test LocX name", {{"K", Language{}}}));
    cache->InitializeCache("1.4.2.57");
    ScriptFailure("Globals", "offline");
    ScriptFailure("LocX Keys", "offline");
    ScriptFailure("sellx_campaign", "offline");
    ScriptFailure("ABTestId", "offline");
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    // The task is kept because its result is read after Run: a failed fetch gives no identifier,
    // not a failed task.
    auto ab = system->TryGetABTestingId();
    EXPECT_EQ(Run(ab), "");
    EXPECT_FALSE(ab.GetResult().has_value());
    // The LocX error comes before the report of its fallback. The last DataX line belongs to the
    // A/B-test identifier, which reports under that kind.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX error Live: offline", "LocX error Live: offline", "LocX loaded Cached",
                                                        "SellX error Live: offline", "DataX error Live: offline"}));
    const auto errors = Errors();
    // One error for each fetch in the order of the calls, so index 0 is DataX and index 2 is
    // SellX.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].rfind("[RemoteXSystem] : Could not fetch configs from Remote Config", 0), 0u);
    EXPECT_EQ(errors[2].rfind("[RemoteXSystem] : Could not fetch SellX configs from Remote Config", 0), 0u);
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked) << "no DataX cache: the built-in values";
    ASSERT_EQ(patch->requests.size(), 1u);
    EXPECT_EQ(patch->requests[0].locXData.count("K"), 1u) << "the cached table";
    EXPECT_EQ(dataXApplied->published.size(), 1u);
    EXPECT_EQ(locXApplied->published.size(), 1u);
    EXPECT_TRUE(sellXApplied->published.empty());

    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Baked, {})), "") << "the guard was cleared";
}

// Uses the real embedded provider on a broken document, to show that its read error takes the same
// way as a failed fetch.
TEST_F(RemoteXFixture, AnEmbeddedDocumentThatDoesNotReadLeavesTheCachedAndBuiltInConfiguration) {
    TempFolder folder;
    const std::string shipped = File::ReadAllText(content / "remoteconfig" / "default.json");
    // Half of a valid document can be opened but not parsed.
    File::WriteAllText(folder.Path() / "default.json", shipped.substr(0, shipped.size() / 2));
    // Only the member changes here. The system takes up this service when Make is called below.
    service = platform::RemoteConfigService::Create(std::make_shared<platform::EmbeddedRemoteConfigProvider>(folder.Path()));
    JsonValue cached = Json::Parse(DataXBuiltInSources::Load().gameConfiguration);
    // The shipped value is 3, so reading 8 later proves that the cached configuration is active
    // and not the built-in one.
    cached["Globals"]["Silver Crate Ads Per Day"] = "8";
    cache->CacheDataX({"1.4.2.57", "last-session", Json::Write(cached)});
    cache->InitializeCache("1.4.2.57");
    Make();

    // The loading state's order.
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Baked, {})), "");
    for (auto source : {ConfigSource::Cached, ConfigSource::Live}) {
        EXPECT_EQ(Run(system->ApplyDataX(source, {})), "");
        EXPECT_EQ(Run(system->ApplyLocX(source, {})), "");
        EXPECT_EQ(Run(system->ApplySellX(source, {})), "");
    }
    auto ab = system->TryGetABTestingId();
    EXPECT_EQ(Run(ab), "");
    EXPECT_FALSE(ab.GetResult().has_value());

    EXPECT_EQ(dataX->activeConfigData().data, Json::Write(cached));
    EXPECT_EQ(dataX->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 8);
    EXPECT_TRUE(patch->requests.empty()) << "no LocX cache: the built-in table stays";
    EXPECT_TRUE(sellXApplied->published.empty()) << "no campaigns";
    // The cached round gives one line, since only DataX has a cache. The live round gives a DataX
    // error, the cached DataX again, and one error each for LocX, SellX and the identifier.
    ASSERT_EQ(reports->lines.size(), 6u);
    EXPECT_EQ(reports->lines[0], "DataX loaded Cached last-session");
    EXPECT_EQ(reports->lines[1].rfind("DataX error Live: The remote configuration of environment 'default' is malformed: ", 0), 0u)
        << reports->lines[1];
    EXPECT_EQ(reports->lines[2], "DataX loaded Cached last-session");
    EXPECT_EQ(reports->lines[3].rfind("LocX error Live: ", 0), 0u);
    EXPECT_EQ(reports->lines[4].rfind("SellX error Live: ", 0), 0u);
    EXPECT_EQ(reports->lines[5].rfind("DataX error Live: ", 0), 0u) << "the A/B-test identifier's fetch";
}

// Here the fetch succeeds but brings no configuration. That is neither an error nor a load, so
// nothing is logged or reported.
TEST_F(RemoteXFixture, AnAnswerWithoutConfigAppliesNothingButDataXAndLocXStillPublish) {
    Script("Globals", {});
    Script("LocX Keys", {});
    Script("sellx_campaign", {});
    Script("ABTestId", {});
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    auto ab = system->TryGetABTestingId();
    Run(ab);
    EXPECT_FALSE(ab.GetResult().has_value());
    EXPECT_TRUE(reports->lines.empty());
    // DataX and LocX announce the end of their step even with nothing new, whereas SellX publishes
    // only when it has campaigns data to hand over.
    EXPECT_EQ(dataXApplied->published.size(), 1u);
    EXPECT_EQ(locXApplied->published.size(), 1u);
    EXPECT_TRUE(sellXApplied->published.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RemoteXFixture, UnparsableOrRejectedLiveDataXFallsBackAsTheTableSays) {
    JsonValue emptyRateUs = EmbeddedSheets();
    // An empty parameter sheet already fails in the parser, so this answer never reaches the
    // configuration.
    emptyRateUs["RateUs"] = JsonValue::array();
    JsonValue rejected = EmbeddedSheets();
    // This one gets past the parser, which writes an absent member as null. The null price is then
    // refused when the configuration is applied.
    rejected["Store"][0].erase("PurchaseValue");
    // Answers are served in this order: the first apply meets the parser failure, the second the
    // rejected configuration.
    Script("Globals", {emptyRateUs, "bad", "h"});
    Script("Globals", {rejected, "rejected", "h"});
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(reports->lines, std::vector<std::string>{"DataX error Live: Did not find any par val values."});
    EXPECT_EQ(Errors().back().rfind("[RemoteXSystem] : Could not parse the JSON from Remote Config", 0), 0u);
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked) << "no cache: the built-in values";
    EXPECT_EQ(dataXApplied->published.size(), 1u);

    reports->lines.clear();
    // Added between the two applies, so the first falls back to the built-in values and the second
    // to this cached assignment.
    cache->CacheDataX({"1.4.2.57", "old-assignment", DataXBuiltInSources::Load().gameConfiguration});
    cache->InitializeCache("1.4.2.57");
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    ASSERT_EQ(reports->lines.size(), 2u);
    EXPECT_EQ(reports->lines[0].rfind("DataX error Live: Adaptor Error Unknown - ", 0), 0u) << reports->lines[0];
    EXPECT_EQ(reports->lines[1], "DataX loaded Cached old-assignment");
    EXPECT_EQ(dataX->activeConfigData().data, DataXBuiltInSources::Load().gameConfiguration);

    reports->lines.clear();
    // A cache can be refused as well. Being the fallback itself, it leaves only the built-in
    // values, and just the error is reported.
    cache->CacheDataX({"1.4.2.57", "broken", R"({"Store":[{"PurchaseValue":null}]})"});
    cache->InitializeCache("1.4.2.57");
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Cached, {})), "");
    ASSERT_EQ(reports->lines.size(), 1u);
    EXPECT_EQ(reports->lines[0].rfind("DataX error Cached: Adaptor Error Unknown - ", 0), 0u);
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked);
}

TEST_F(RemoteXFixture, AFailedDataXCacheWriteIsReportedAndTheLiveStepStillSucceeds) {
    Script("Globals", Embedded("Globals"));
    {
        // The limit is far smaller than the DataX document, so writing the cache file has to fail.
        FileSizeLimit limit(1024);
        EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
        // Waits inside the block, because the write runs on another thread and must meet the limit
        // before it is lifted.
        Settled(FileNames::DATA_X_CACHE_FILENAME);
    }
    // The write failed on the writer's thread, after the step; the next live step's save tells it.
    EXPECT_EQ(reports->lines, std::vector<std::string>{"DataX loaded Live embedded-default"});
    reports->lines.clear();
    // The limit is gone, so this step's own write can succeed. The failure it reports is the one
    // left over from the step before.
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    ASSERT_EQ(reports->lines.size(), 2u);
    // For DataX the save error is reported ahead of the load. LocX does it the other way round.
    EXPECT_EQ(reports->lines[0].rfind("DataX error Live: Failed to save DataX cache file. Ex : IOException: ", 0), 0u) << reports->lines[0];
    EXPECT_EQ(reports->lines[1], "DataX loaded Live embedded-default");
    EXPECT_EQ(Errors().back().rfind("[RemoteXSystem] : Could not cache the live DataX: \"Failed to save DataX cache file.", 0), 0u);
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked) << "the record keeps its built-in origin";
    EXPECT_EQ(dataX->GlobalDataSource()->GetData(0).silverCrateAdsPerDay, 3);
    EXPECT_EQ(dataXApplied->published.size(), 2u);
    // The failed save did not hold back the message: both live steps have published.
    EXPECT_EQ(dataXApplied->published[1].source, ConfigSource::Live);
    EXPECT_TRUE(CacheFile(FileNames::DATA_X_CACHE_FILENAME)) << "the next write went through";
}

TEST_F(RemoteXFixture, LocXFailuresAreReportedAndWhatWasPatchedStays) {
    // The first answer has an object where the list of rows belongs. The second is valid and names
    // "A" twice, and the later row, "two", is the one that counts.
    Script("LocX Keys", {Json::Parse(R"({"LocX Keys":{"String ID":"A","English":"not in a list"}})"), "a", "h"});
    Script("LocX Keys", {Json::Parse(R"({"LocX Keys":[{"String ID":"A","English":"one"},{"String ID":"A","English":"two","French":null}]})"),
                         "a", "h"});
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(reports->lines, std::vector<std::string>{"LocX error Live: \"LocX Keys\" is not an array."});
    EXPECT_EQ(Errors().back().rfind("[RemoteXSystem] : Could not parse the JSON from Remote Config", 0), 0u);
    EXPECT_TRUE(patch->requests.empty());
    // The step still publishes after a failure, although no table was patched.
    EXPECT_EQ(locXApplied->published.size(), 1u);

    reports->lines.clear();
    {
        // Sixteen bytes cannot hold the table, so the cache write fails while patching goes on.
        FileSizeLimit limit(16);
        EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
        Settled(FileNames::LOC_X_CACHE_FILENAME);
    }
    ASSERT_EQ(patch->requests.size(), 1u);
    EXPECT_EQ(patch->requests[0].locXData.at("A").English, "two");
    // The write failed on the writer's thread, after the step; the next live step's save tells it.
    EXPECT_EQ(reports->lines, std::vector<std::string>{"LocX loaded Live"});
    reports->lines.clear();
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    ASSERT_EQ(reports->lines.size(), 2u);
    // The table is patched and reported before the save, so the old write error follows the load
    // here.
    EXPECT_EQ(reports->lines[0], "LocX loaded Live");
    EXPECT_EQ(reports->lines[1].rfind("LocX error Live: Failed to save LocX cache file.", 0), 0u);

    reports->lines.clear();
    cache->CacheLocX(LocXCacheInfo("1.4.2.57", "Test LocX name", {{"K", Language{}}}));
    cache->InitializeCache("1.4.2.57");
    // From here on the patch handler throws, which stands for a cached table that the game cannot
    // take over.
    patch->answer = [](const PatchLocalizationDictionaryRequest&) -> PatchLocalizationDictionaryResponse {
        throw platform::InvalidOperationException("patch refused");
    };
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(reports->lines, std::vector<std::string>{"LocX error Cached: patch refused"});
    // A cached table that fails to apply is removed from memory and from disk, so the next start
    // does not meet it again.
    EXPECT_FALSE(cache->GetLocXCacheInfo().has_value());
    EXPECT_FALSE(CacheFile(FileNames::LOC_X_CACHE_FILENAME));
}

// A LocX row that does not read is left out alone, named, and its built-in text stands; the
// table's other rows apply.
TEST_F(RemoteXFixture, ALocXRowThatDoesNotReadIsLeftOutAloneAndNamed) {
    // One bad row as JSON, and the part of the log line that must name it.
    struct Case {
        const char* row;
        const char* named;
    };
    // A row needs a "String ID" that is text and an "English" that is text. Another language may
    // be null, but an object there spoils the row. The log gives the row's position, its key if it
    // has one, and the value that did not read.
    const Case cases[] = {
        {R"({"English":"no id"})", "row 0 has no \"String ID\""},
        {R"({"String ID":null,"English":"null id"})", "row 0 has no \"String ID\""},
        {R"({"String ID":["B"],"English":"listed id"})", "row 0 has no \"String ID\""},
        {R"({"String ID":"B"})", "row 0 \"B\" English = null is no text"},
        {R"({"String ID":"B","English":null,"French":"Salut"})", "row 0 \"B\" English = null is no text"},
        {R"({"String ID":"B","English":"Hi","German":{"text":"Hallo"}})", R"(row 0 "B" German = "{\"text\":\"Hallo\"}" is no text)"},
        {R"({"String ID":"B","English":["Hi"]})", R"(row 0 "B" English = "[\"Hi\"]" is no text)"},
        // A key is the service's text: it cannot forge a line of its own or steer a terminal.
        {R"({"String ID":"B\r\n[Error] forged\u0000\u001b[2J"})", R"(row 0 "B\r\n[Error] forged\x00\x1b[2J" English = null is no text)"},
        {R"("B")", "row 0 is string, no row"},
        {R"(null)", "row 0 is null, no row"},
    };
    // The fake provider answers its scripts in turn and repeats the last: the first apply of a
    // case takes up the answer scripted before it.
    const auto applyOnly = [this](const std::string& document) {
        Script("LocX Keys", {Json::Parse(document), "a", "h"});
        EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
        // Discards what this apply recorded, so that the checks see only the next one, which gets
        // the same document again.
        patch->requests.clear();
        reports->lines.clear();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The bad row comes first, hence "row 0" in each expected text, and the good row after it
        // shows that reading goes on. Its German value 7 is a number and is taken over as the text
        // "7".
        applyOnly(std::string(R"({"LocX Keys":[)") + c.row + R"(,{"String ID":"A","English":"one","French":null,"German":7}]})");
        // Created after the preparing apply, so it holds the errors of a single apply.
        GameLoggerCapture rows;
        EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
        ASSERT_EQ(patch->requests.size(), 1u);
        const auto& table = patch->requests[0].locXData;
        ASSERT_EQ(table.size(), 1u) << "only the good row is patched over the built-in table";
        EXPECT_EQ(table.at("A").English, "one");
        EXPECT_EQ(table.at("A").French, "") << "a null translation is untranslated";
        EXPECT_EQ(table.at("A").German, "7");
        EXPECT_EQ(reports->lines, std::vector<std::string>{"LocX loaded Live"});
        const auto errors = rows.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("[LocX] LocX Keys ") + c.named + "; the built-in text stands");
    }

    // A table wrong throughout names a few rows and counts the others.
    std::string many = R"({"LocX Keys":[)";
    // Forty rows, K0 to K39, joined by commas, each failing on its null English.
    for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + R"({"String ID":"K)" + std::to_string(i) + R"(","English":null})";
    applyOnly(many + "]}");
    GameLoggerCapture rows;
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    const auto errors = rows.Messages(LogLevel::Error);
    // Five rows are named and one line counts the rest: 40 - 5 = 35. This keeps a broken table
    // from flooding the log.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[5], "[LocX] 35 more rows of LocX Keys do not read and are left out");
}

// Three live answers in a row: new, unchanged, and the same campaigns under a new hash. Only the
// first and the third may be published.
TEST_F(RemoteXFixture, LiveSellXComparesWithTheCacheByHash) {
    const auto answer = Embedded("sellx_campaign", true);
    // Only the hash differs, so a second publish can only come from comparing hashes, not
    // contents.
    auto rehashed = answer;
    rehashed.configAssignmentHash = "new-hash";
    Script("sellx_campaign", answer);
    Script("sellx_campaign", answer);
    Script("sellx_campaign", rehashed);
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    ASSERT_EQ(sellXApplied->published.size(), 1u);
    // The answer's assignment hash is stored for each campaign and is what later answers are
    // compared with.
    EXPECT_EQ(cache->GetSellXCacheInfo()->campaignsHashes.at("Spring Campaign"), answer.configAssignmentHash);

    const auto before = File::ReadAllText(Settled(FileNames::SELL_X_CACHE_FILENAME));
    // With the file deleted, a rewrite by the up-to-date step would bring it back and be noticed.
    // The wait above makes sure that the first write cannot do so.
    File::Delete(cacheFolder.Path() / FileNames::SELL_X_CACHE_FILENAME);
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    EXPECT_TRUE(log.Contains("[RemoteXSystem] : SellX is up to date."));
    EXPECT_EQ(sellXApplied->published.size(), 1u);
    EXPECT_FALSE(CacheFile(FileNames::SELL_X_CACHE_FILENAME)) << "an up-to-date answer does not rewrite the cache";

    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    ASSERT_EQ(sellXApplied->published.size(), 2u);
    EXPECT_EQ(sellXApplied->published[1].campaigns->size(), 1u);
    EXPECT_TRUE(sellXApplied->published[1].unmodifiedCampaignHashes.empty());
    // The up-to-date answer is reported as loaded too, so there are three reports for two
    // published messages.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"SellX loaded Live", "SellX loaded Live", "SellX loaded Live"}));
    EXPECT_FALSE(before.empty());
}

TEST_F(RemoteXFixture, LiveSellXWithNoCampaignsAndNoCachePublishesAndCachesAnEmptyMap) {
    // An event that belongs to no campaign gives an empty map. That is a valid result, and with no
    // cache to match it is still published and stored.
    Script("sellx_campaign", {Json::Parse(R"({"lonely_event":{"IsOverridden":false}})"), "a", "h"});
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    ASSERT_EQ(sellXApplied->published.size(), 1u);
    EXPECT_TRUE(sellXApplied->published[0].campaigns->empty());
    EXPECT_EQ(File::ReadAllText(Settled(FileNames::SELL_X_CACHE_FILENAME)), "{}");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(sellXApplied->published.size(), 1u) << "an empty cache is not applied";
}

TEST_F(RemoteXFixture, SellXFailuresAreReportedAndTheOperationSucceeds) {
    // The first answer has a list at its root and fails to parse. The second is good and is
    // repeated for the later steps.
    Script("sellx_campaign", {Json::Parse(R"([{"c":{"StartTime":"2026-01-01 00:00","EndTime":"2026-02-01 00:00","Events":[]}}])"), "a", "h"});
    Script("sellx_campaign", Embedded("sellx_campaign", true));
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Errors().back(), "[RemoteXSystem] : Could not parse SellX configs from server config");
    ASSERT_EQ(reports->lines.size(), 1u);
    EXPECT_EQ(reports->lines[0].rfind("SellX error Live: ", 0), 0u);

    reports->lines.clear();
    // A listener that throws is handled like other failures: the error is reported and the task
    // succeeds.
    sellXApplied->onPublish = [](const SellXConfigAppliedMessage&) { throw platform::InvalidOperationException("engine refused"); };
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    EXPECT_EQ(reports->lines, std::vector<std::string>{"SellX error Live: engine refused"});
    // The cache is written only after publishing has succeeded, so a campaign set that was refused
    // is not kept.
    EXPECT_FALSE(CacheFile(FileNames::SELL_X_CACHE_FILENAME));

    reports->lines.clear();
    sellXApplied->onPublish = nullptr;
    // A normal live step fills the cache, which the cached step below needs before its listener
    // can refuse it.
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    sellXApplied->onPublish = [](const SellXConfigAppliedMessage&) { throw platform::InvalidOperationException("engine refused"); };
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Cached, {})), "");
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"SellX loaded Live", "SellX error Cached: engine refused"}));
}

TEST_F(RemoteXFixture, TheABTestIdentifierComesFromItsOwnFilter) {
    Script("ABTestId", Embedded("ABTestId"));
    // The second answer has a configuration but no identifier in it. This gives an empty result
    // and no report.
    Script("ABTestId", {Json::Parse(R"({"Other":1})"), "a", "h"});
    auto id = system->TryGetABTestingId();
    EXPECT_EQ(Run(id), "");
    EXPECT_EQ(id.GetResult(), "control");
    // Start and end of the timing must carry the same name, or the measurement would stay open.
    EXPECT_EQ(timing->started.back(), "RemoteXSystem/Getting AB Testing");
    EXPECT_EQ(timing->ended.back(), "RemoteXSystem/Getting AB Testing");

    auto none = system->TryGetABTestingId();
    Run(none);
    EXPECT_FALSE(none.GetResult().has_value());
    EXPECT_TRUE(reports->lines.empty());
}

// Each live operation checks the connection once, so four operations make four checks, none of
// them on the main thread.
TEST_F(RemoteXFixture, ConnectionChecksNeverHoldTheMainThread) {
    Script("Globals", Embedded("Globals"));
    Script("LocX Keys", Embedded("LocX Keys"));
    Script("sellx_campaign", Embedded("sellx_campaign", true));
    Script("ABTestId", Embedded("ABTestId"));
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->TryGetABTestingId()), "");
    EXPECT_EQ(provider->checks(), 4);
    EXPECT_EQ(provider->checksOnMainThread(), 0) << "a silent probe address would hold the frame for its timeout";
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX loaded Live embedded-default", "LocX loaded Live", "SellX loaded Live"}));
}

TEST_F(RemoteXFixture, LiveFetchesStartedTogetherTakeOneCheckAndOneWait) {
    // Long enough for the four requests to overlap if they are sent together.
    constexpr int32_t latency = 30;
    const auto slow = [](platform::RuntimeConfig config) {
        platform::FakeRemoteConfigProvider::Answer answer;
        answer.config = std::move(config);
        answer.latencyFrames = latency;
        return answer;
    };
    provider->Script("Globals", slow(Embedded("Globals")));
    provider->Script("LocX Keys", slow(Embedded("LocX Keys")));
    provider->Script("sellx_campaign", slow(Embedded("sellx_campaign", true)));
    provider->Script("ABTestId", slow(Embedded("ABTestId")));
    // Must come before the applies: it sends the four requests, and each operation below then
    // takes its own waiting answer.
    system->FetchLiveTogether({});
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplyLocX(ConfigSource::Live, {})), "");
    EXPECT_EQ(Run(system->ApplySellX(ConfigSource::Live, {})), "");
    auto id = system->TryGetABTestingId();
    EXPECT_EQ(Run(id), "");
    EXPECT_EQ(id.GetResult(), "control");
    // The operations are still run one by one, so only requests sent beforehand can reach four at
    // once.
    EXPECT_EQ(provider->mostInFlight(), 4) << "one after another, one fetch at a time would be on its way";
    // The shared start checks the connection a single time, where separate operations would need
    // four checks.
    EXPECT_EQ(provider->checks(), 1);
    EXPECT_EQ(provider->requests().size(), 4u);
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX loaded Live embedded-default", "LocX loaded Live", "SellX loaded Live"}));

    // Taken once: a later application fetches for itself.
    Script("Globals", Embedded("Globals"));
    // The DataX answer from the shared start is used up, so this apply sends a fifth request of
    // its own.
    EXPECT_EQ(Run(system->ApplyDataX(ConfigSource::Live, {})), "");
    EXPECT_EQ(provider->requests().size(), 5u);
}

// Shows that the four waits share one time limit: they end together after it, not one limit after
// another.
TEST_F(RemoteXFixture, LiveFetchesStartedTogetherEndByOneDeadline) {
    cache->CacheLocX(LocXCacheInfo("1.4.2.57", "Test LocX name", {{"K", Language{}}}));
    cache->InitializeCache("1.4.2.57");
    platform::FakeRemoteConfigProvider::Answer silent;
    silent.config = Embedded("Globals");
    // So many frames of delay that no answer arrives during the test, which leaves the deadline as
    // the only way to finish.
    silent.latencyFrames = 1 << 30;
    for (const char* name : {"Globals", "LocX Keys", "sellx_campaign", "ABTestId"}) provider->Script(name, silent);
    system->FetchLiveTogether({});
    // The check has answered and the four fetches are on their way.
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return provider->requests().size() == 4; }));
    std::vector<platform::Task<>> applied;
    // All are started before the runtime is stepped again, so they wait side by side.
    applied.push_back(system->ApplyDataX(ConfigSource::Live, {}));
    applied.push_back(system->ApplyLocX(ConfigSource::Live, {}));
    applied.push_back(system->ApplySellX(ConfigSource::Live, {}));
    auto id = system->TryGetABTestingId();
    double seconds = 0;
    const auto done = [&] {
        for (const auto& task : applied)
            if (!task.IsCompleted()) return false;
        return id.IsCompleted();
    };
    // The bound of twice the deadline makes a fetch that does not end fail the test instead of
    // looping forever. Waits added one after another would exceed it as well.
    while (!done() && seconds < 2 * RemoteXSystem::LIVE_FETCH_DEADLINE_SECONDS) {
        runtime.Step(0.25);
        seconds += 0.25;
    }
    ASSERT_TRUE(done());
    // Time is counted only from when the requests were seen, in steps of 0.25 s. The tolerance of
    // 1 s therefore allows four steps either way.
    EXPECT_NEAR(seconds, RemoteXSystem::LIVE_FETCH_DEADLINE_SECONDS, 1.0);
    EXPECT_FALSE(id.GetResult().has_value());
    const std::string late = "No answer within 30 s.";
    // A timeout is treated like a failed fetch: LocX goes back to its cached table, and the last
    // DataX line is the identifier's.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"DataX error Live: " + late, "LocX error Live: " + late, "LocX loaded Cached",
                                                        "SellX error Live: " + late, "DataX error Live: " + late}));
    EXPECT_EQ(dataX->activeConfigData().source, ConfigSource::Baked) << "no DataX cache: the built-in values";
}

}  // namespace quorvex::tests::RemoteXSystemTest
