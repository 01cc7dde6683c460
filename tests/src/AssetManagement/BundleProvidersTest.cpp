/*
 * Checks the providers that find asset bundles in the cache, on the network and in the builtin
 * list. A loopback server plays the remote host, and a temporary folder takes the cache files. The
 * tests follow a bundle from request through download into the cache, and watch the queue through
 * the shared status objects: start, cooldown, retry and completion. Downloads progress only while
 * the runtime is stepped, and their timing is read from the unscaled clock. A recording handler
 * collects the analytics events that downloads must report.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "platform/web/LoopbackServer.h"
#include "support/FakeTimingService.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::BundleProvidersTest {

using platform::AssetBundle;
using platform::LoopbackRequest;
using platform::LoopbackResponse;

namespace {

// Packs a bundle without assets. Equal names must give equal text, because the tests compare the
// served body with the cached file byte by byte.
std::string BundleText(const std::string& name) { return AssetBundle::Pack(name, {}); }

// Binary mode keeps line ends as stored, so the text can be compared with the packed bytes.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RecordingBundleAnalytics final : public AnalyticsReportHandler {
public:
    std::vector<AnalyticsReportEventRequest> events;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        events.push_back(request);
        return {};
    }
    // Returns the first event of that name, or null. The pointer goes into the vector, so it holds
    // only until another event is recorded.
    const AnalyticsReportEventRequest* Find(const std::string& name) const {
        for (auto& event : events) {
            if (event.eventName == name) return &event;
        }
        return nullptr;
    }
};

// Returns the keys in the order the properties yield them. The expected lists put "download_time"
// after "package_size_bytes", so this is the order of insertion and not an alphabetical one.
std::vector<std::string> EventKeys(const AnalyticsReportEventRequest& event) {
    std::vector<std::string> keys;
    for (auto& [key, value] : event.properties) keys.push_back(key);
    return keys;
}

struct ProviderFixture : ::testing::Test {
    // The folder has to be declared before the runtime, whose initialiser reads its path.
    TempFolder folder;
    platform::Runtime runtime{[this] {
        platform::RuntimeOptions options;
        options.persistentDataFolder = folder.Path();
        options.temporaryCacheFolder = folder.Path();
        options.packageDataFolder = folder.Path();
        return options;
    }()};
    platform::LoopbackServer server;
    std::shared_ptr<RecordingBundleAnalytics> analytics = std::make_shared<RecordingBundleAnalytics>();
    platform::CancellationTokenSource dispose;

    // The body of a destructor runs before the members are destroyed, so work tied to this token
    // is cancelled while the server and runtime still exist.
    ~ProviderFixture() override { dispose.Cancel(); }

    RemoteBundleRoots Roots() const { return {server.address(), "", ""}; }
    static AssetBundleLocation Chapter(const std::string& name) { return {name, AssetLocationGroup::ChapterAssets}; }
    // Asks a short-lived provider for the full address and cuts off the server part, leaving the
    // path to route. The tests thus follow the provider's own address scheme and do not repeat it.
    std::string RemotePath(const std::string& name) {
        auto url = RemoteAssetBundleProvider(BackendEnvironment::Dev, Roots(), nullptr, nullptr, dispose.Token())
                       .GetNetworkPathFromLocation(Chapter(name));
        return url.substr(server.address().size());
    }
    std::vector<std::string> ReceivedPaths() const {
        std::vector<std::string> paths;
        for (auto& request : server.Received()) paths.push_back(request.path);
        return paths;
    }
};

TEST_F(ProviderFixture, CorruptCacheFileIsReplacedByTheDownloadAndReported) {
    const auto location = Chapter("marsh");
    const auto cachePath = CacheAssetBundleProvider::GetCachePathFromLocation(location);
    EXPECT_EQ(cachePath, folder.Path().string() + "/V1_ChapterAssets_marsh");
    { std::ofstream(cachePath) << "not a bundle"; }
    server.Route("GET", RemotePath("marsh"), LoopbackResponse::Of(200, BundleText("marsh")));

    auto service = AssetBundleService::Create(std::make_shared<support::FakeTimingService>(), analytics,
                                              BackendEnvironment::Dev, Roots());
    // Availability looks only at whether a file exists, so the corrupt file counts as local. The
    // damage shows up when the bundle is loaded, and that is when the download has to take over.
    EXPECT_TRUE(service->IsAvailableLocally(location));
    auto load = service->LoadBundle(location, {});
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.GetResult().IsSuccess());
    EXPECT_EQ(load.GetResult().value->name(), "marsh");
    // The context names the provider that delivered the bundle, which proves that the cache was
    // passed over and not just read again.
    EXPECT_EQ(service->GetAllBundles().at(location)->context, "Remote");
    EXPECT_EQ(ReadFile(cachePath), BundleText("marsh"));
    // The download is written to a ".part" file first. None may remain once the finished file is
    // in place.
    EXPECT_FALSE(std::filesystem::exists(cachePath + ".part"));

    const auto* started = analytics->Find("asset started downloading");
    const auto* completed = analytics->Find("asset completed downloading");
    ASSERT_NE(started, nullptr);
    ASSERT_NE(completed, nullptr);
    const std::vector<std::string> common = {"asset_id", "asset_type", "download_location", "package_size",
                                             "package_size_bytes"};
    EXPECT_EQ(EventKeys(*started), common);
    auto withTime = common;
    withTime.push_back("download_time");
    EXPECT_EQ(EventKeys(*completed), withTime);
    const auto size = static_cast<int64_t>(BundleText("marsh").size());
    for (const auto* event : {started, completed}) {
        EXPECT_FALSE(event->immediate);
        EXPECT_EQ(std::any_cast<std::string>(event->properties.at("asset_id")), "marsh");
        EXPECT_EQ(std::any_cast<std::string>(event->properties.at("asset_type")), "ChapterAssets");
        EXPECT_EQ(std::any_cast<std::string>(event->properties.at("download_location")),
                  server.address() + RemotePath("marsh"));
        // any_cast needs the exact stored type and throws on a mismatch, so this line also fixes
        // the size as a 64-bit integer.
        EXPECT_EQ(std::any_cast<int64_t>(event->properties.at("package_size_bytes")), size);
    }
    EXPECT_GE(std::any_cast<float>(completed->properties.at("download_time")), 0.0f);
    service.reset();
}

TEST_F(ProviderFixture, CacheWritesAsideAndForgetsOnlyFilesItDeletes) {
    CacheAssetBundleProvider cache;
    const auto location = Chapter("dog");
    // Asking first makes the provider look before the file exists. Storing the bundle must then
    // replace that earlier "no".
    EXPECT_FALSE(cache.IsAvailable(location));
    cache.CacheBundle(location, {'a', 'b'});
    EXPECT_TRUE(cache.IsAvailable(location));
    EXPECT_EQ(ReadFile(CacheAssetBundleProvider::GetCachePathFromLocation(location)), "ab");
    cache.ClearCachedBundle(location);
    EXPECT_FALSE(cache.IsAvailable(location));

    // A remembered answer survives a clear of a file that is already gone.
    cache.CacheBundle(location, {'a'});
    std::filesystem::remove(CacheAssetBundleProvider::GetCachePathFromLocation(location));
    cache.ClearCachedBundle(location);
    // The answer comes from memory, as the file is no longer on disk. A caller that gets true must
    // still be ready for the read to fail.
    EXPECT_TRUE(cache.IsAvailable(location));

    // A write that fails leaves nothing behind.
    const auto blocked = Chapter("blocked");
    // A directory already sits at the target path, so the finished file cannot be put there. The
    // call must throw and also remove its ".part" file.
    std::filesystem::create_directory(CacheAssetBundleProvider::GetCachePathFromLocation(blocked));
    EXPECT_THROW(cache.CacheBundle(blocked, {'x'}), platform::IOException);
    EXPECT_FALSE(std::filesystem::exists(CacheAssetBundleProvider::GetCachePathFromLocation(blocked) + ".part"));

    // The name would lead out of the cache folder, so it is refused before any path is returned.
    EXPECT_THROW(CacheAssetBundleProvider::GetCachePathFromLocation(Chapter("../x")), platform::KeyNotFoundException);
}

TEST_F(ProviderFixture, FailingBackgroundDownloadBacksOffWhileTheQueueMovesOn) {
    // With a time scale of zero the scaled clock stands still, so the cooldowns can end only if
    // they are measured in unscaled time.
    runtime.SetTimeScale(0);
    server.Route("GET", RemotePath("broken"), LoopbackResponse::Of(500));
    server.Route("GET", RemotePath("fine"), LoopbackResponse::Of(200, BundleText("fine")));
    auto cache = std::make_shared<CacheAssetBundleProvider>();
    // The Local environment has no root of its own in the settings. The requests still reach the
    // server through the development root, the only one that Roots fills.
    RemoteAssetBundleProvider remote(BackendEnvironment::Local, Roots(), cache, analytics, dispose.Token());
    remote.Preload(Chapter("broken"));
    remote.Preload(Chapter("fine"));
    // Keeps the shared status of the first request, so its state can be followed after it moves
    // between the queued and active lists.
    auto broken = remote.GetDownloadQueues().queued.front();

    std::vector<double> cooldowns;
    double cooldownStart = -1;
    auto previous = broken->state;
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] {
        const auto now = runtime.unscaledTimeMicros() / 1e6;
        if (broken->state != previous) {
            if (broken->state == DownloadStatus::State::Cooldown) cooldownStart = now;
            // A start counts only after a cooldown has been seen. The very first start comes while
            // cooldownStart is still -1 and is left out.
            if (broken->state == DownloadStatus::State::Started && cooldownStart >= 0) cooldowns.push_back(now - cooldownStart);
            previous = broken->state;
        }
        return cooldowns.size() == 3;
    }));
    const double expected[] = {1, 2, 4};
    // The waits double from one second: 1, 2, then 4. State changes are noticed only once per
    // frame, so a measured wait may be off by one frame of 1/60 second plus a millisecond for
    // rounding.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(cooldowns[i], expected[i], 1.0 / 60 + 1e-3) << i;

    auto paths = ReceivedPaths();
    ASSERT_GE(paths.size(), 3u);
    // The order shows that the failing download does not block the queue: "broken" fails, "fine"
    // is fetched during its cooldown, and then "broken" is tried again.
    EXPECT_EQ(paths[0], RemotePath("broken"));
    EXPECT_EQ(paths[1], RemotePath("fine"));
    EXPECT_EQ(paths[2], RemotePath("broken"));
    EXPECT_TRUE(cache->IsAvailable(Chapter("fine")));
    EXPECT_NE(analytics->Find("asset download failed"), nullptr);
}

TEST_F(ProviderFixture, ForegroundRequestCutsACooldownShort) {
    server.Route("GET", RemotePath("late"), LoopbackResponse::Of(500));
    RemoteAssetBundleProvider remote(BackendEnvironment::Dev, Roots(), std::make_shared<CacheAssetBundleProvider>(),
                                     analytics, dispose.Token());
    remote.Preload(Chapter("late"));
    auto status = remote.GetDownloadQueues().queued.front();
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return status->state == DownloadStatus::State::Cooldown; }));
    // Moves 0.35 seconds into the first cooldown of one second, so about 0.65 seconds would still
    // remain if nothing cut it short.
    runtime.Step(0.35);

    const auto asked = runtime.unscaledTimeMicros() / 1e6;
    // The foreground request returns the status that is already queued, so the waiting download is
    // promoted and not started twice. Losing its retry means the next failure is final, and
    // passing true sets failOnCacheError.
    EXPECT_EQ(remote.PreloadInForeground(Chapter("late"), true), status);
    EXPECT_FALSE(status->retry.has_value());
    EXPECT_TRUE(status->failOnCacheError);
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return status->state == DownloadStatus::State::Started; }));
    // The restart must come within 0.1 seconds plus one frame and rounding, far below the 0.65
    // seconds that were left of the cooldown.
    EXPECT_LE(runtime.unscaledTimeMicros() / 1e6 - asked, 0.1 + 1.0 / 60 + 1e-3);

    // Foreground downloads are not retried, and a background request cannot take one back.
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return status->state == DownloadStatus::State::Complete; }));
    // One more frame lets the queue drop the finished download before both lists are checked.
    runtime.Step(1.0 / 60);
    EXPECT_TRUE(remote.GetDownloadQueues().queued.empty());
    EXPECT_TRUE(remote.GetDownloadQueues().active.empty());
}

TEST_F(ProviderFixture, RemoteRefusesPlainHttpAndMissingRoots) {
    // One provider has a plain http root on a host that is not loopback, the other has no root for
    // its environment. Both must end with the same exception type and without a cache or
    // analytics, which are null here.
    RemoteAssetBundleProvider plain(BackendEnvironment::Prod, {"", "", "http://bundles.example.com"}, nullptr, nullptr,
                                    dispose.Token());
    RemoteAssetBundleProvider unset(BackendEnvironment::Staging, {}, nullptr, nullptr, dispose.Token());
    for (auto* remote : {&plain, &unset}) {
        auto status = remote->PreloadInForeground(Chapter("antrax"), false);
        ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return status->state == DownloadStatus::State::Complete; }));
        // The failure is stored in the status result instead of being thrown by the request, so it
        // has to be rethrown to check its type.
        EXPECT_THROW(std::rethrow_exception(status->result.exception), platform::NotSupportedException);
    }
    // Without a root a background request ends at once too, instead of backing off for ever.
    unset.Preload(Chapter("antrax"));
    auto queues = unset.GetDownloadQueues();
    EXPECT_TRUE(queues.queued.empty());
    EXPECT_TRUE(queues.active.empty());
    EXPECT_EQ(server.ReceivedCount(), 0u);
    EXPECT_THROW(plain.GetAssetRootForEnvironment(static_cast<BackendEnvironment>(9)), platform::NotImplementedException);
}

TEST_F(ProviderFixture, ABundleDeclaredAboveTheCapIsRefusedBeforeItsBodyIsRead) {
    // The body is one byte over the limit and is built only when the request arrives.
    server.Route("GET", RemotePath("huge"), [](const LoopbackRequest&) {
        return LoopbackResponse::Of(200, std::string(AssetBundle::maxBytes + 1, ' '));
    });
    auto cache = std::make_shared<CacheAssetBundleProvider>();
    RemoteAssetBundleProvider remote(BackendEnvironment::Dev, Roots(), cache, analytics, dispose.Token());
    auto status = remote.PreloadInForeground(Chapter("huge"), false);
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return status->state == DownloadStatus::State::Complete; }));
    ASSERT_FALSE(status->result.IsSuccess());
    // Far less than half the limit may have been received, which shows that the refusal came from
    // the declared length and not from counting bytes up to the cap.
    EXPECT_LT(status->downloaded, static_cast<int64_t>(AssetBundle::maxBytes / 2));
    const auto* failed = analytics->Find("asset download failed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(failed->properties.at("error_message")),
              "Response body exceeds the limit of " + std::to_string(AssetBundle::maxBytes) + " bytes");
    // A refused bundle must not reach the cache, or later loads would treat it as available.
    EXPECT_FALSE(cache->IsAvailable(Chapter("huge")));
}

}  // namespace

TEST(BundleCacheBuiltin, SizeFollowsTheListAndLookupsTakeEitherSlash) {
    // The list has three entries but two distinct ones, and the size counts the duplicate once.
    const BundleCacheBuiltin cache({"Bundles/Android/ClientAssets/a", "Bundles/Android/SellX/b", "Bundles/Android/SellX/b"});
    EXPECT_EQ(cache.GetCacheSize(), 2);
    // Backslashes are treated as forward slashes, but letter case still matters, so "B" does not
    // match "b".
    EXPECT_TRUE(cache.Contains("Bundles\\Android\\SellX\\b"));
    EXPECT_FALSE(cache.Contains("Bundles/Android/SellX/B"));

    // The default constructor uses the builtin list. Comparing its size with its own entries keeps
    // the test valid when bundles are added or removed, and one known bundle guards against an
    // empty list.
    const BundleCacheBuiltin shipped;
    EXPECT_EQ(shipped.GetCacheSize(), static_cast<int32_t>(shipped.GetEntries().size()));
    EXPECT_TRUE(shipped.Contains("Bundles/Android/ChapterAssets/antrax"));
}

}  // namespace quorvex::tests::BundleProvidersTest
