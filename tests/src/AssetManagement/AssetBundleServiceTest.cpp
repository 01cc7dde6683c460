/*
 * Drives the bundle service over three fake sources, built-in, cache and remote, and steps a
 * runtime by hand so that frame-bound work can be observed. A load takes a reference and a free
 * gives it back; the unload follows in a later frame, which is why many checks depend on how many
 * frames have passed. The fakes record the names they were asked for, so the tests can tell a
 * shared or remembered answer from a new request. Loaded bundles are also looked up in the
 * platform's own list, independently of the service's bookkeeping.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetManagement/AssetBundleService.h"
#include "support/FakeTimingService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"

using namespace quorvex;
namespace quorvex::tests::AssetBundleServiceTest {

using platform::AssetBundle;
using platform::ObjectRef;
using platform::Task;

namespace {

using BundleTask = Task<Result<ObjectRef<AssetBundle>>>;

// The name is packed into the bytes, so the name of a loaded bundle shows which entry it was made
// from.
std::vector<uint8_t> BundleBytes(const std::string& name) {
    auto text = AssetBundle::Pack(name, {});
    return {text.begin(), text.end()};
}

// Serves the bundles it was given by name; a name mapped to no bytes is present but does not load.
class FakeProvider : public IAssetBundleCache {
public:
    std::map<std::string, std::vector<uint8_t>> bundles;
    std::vector<std::string> asked;
    bool throws = false;

    bool IsAvailable(const AssetBundleLocation& location) override { return bundles.contains(location.bundleName); }
    Task<ObjectRef<AssetBundle>> GetAssetBundle(const AssetBundleLocation& location,
                                                platform::CancellationToken) override {
        // Recorded before the throw and before the load, so failed attempts count as requests too.
        asked.push_back(location.bundleName);
        // The function is not a coroutine, so the exception leaves the call itself and does not
        // arrive inside a returned task. The service has to cope with a source that fails this
        // early.
        if (throws) throw platform::InvalidDataException("Cached asset bundle is corrupt");
        // at() throws for an unknown name, so this source must be asked about availability before
        // it is asked for the bundle.
        return AssetBundle::LoadFromBytes(bundles.at(location.bundleName));
    }
    void CacheBundle(const AssetBundleLocation&, const std::vector<uint8_t>&) override {}
    void ClearCachedBundle(const AssetBundleLocation&) override {}
};

class FakeRemote : public IAssetBundleRemote {
public:
    std::map<std::string, std::vector<uint8_t>> bundles;
    std::vector<std::string> asked;
    std::vector<std::string> preloaded;
    DownloadList lists[3];

    // The remote reports nothing as available, yet bundles are still expected from it. It is the
    // last resort, and the service must try it without relying on this answer.
    bool IsAvailable(const AssetBundleLocation&) override { return false; }
    Task<ObjectRef<AssetBundle>> GetAssetBundle(const AssetBundleLocation& location,
                                                platform::CancellationToken) override {
        asked.push_back(location.bundleName);
        if (!bundles.contains(location.bundleName)) throw platform::IOException("404");
        return AssetBundle::LoadFromBytes(bundles.at(location.bundleName));
    }
    void Preload(const AssetBundleLocation& location) override { preloaded.push_back(location.bundleName); }
    // Returns a real status object, so a null from the service means that the remote was not
    // asked.
    std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location, bool) override {
        preloaded.push_back(location.bundleName);
        return std::make_shared<DownloadStatus>();
    }
    DownloadQueues GetDownloadQueues() const override { return {lists[0], lists[1], lists[2]}; }
};

class AssetBundleServiceTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<FakeProvider> builtin = std::make_shared<FakeProvider>();
    std::shared_ptr<FakeProvider> cache = std::make_shared<FakeProvider>();
    std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
    std::unique_ptr<AssetBundleService> service =
        std::make_unique<AssetBundleService>(timing, builtin, cache, remote);

    static AssetBundleLocation Chapter(const std::string& name) { return {name, AssetLocationGroup::ChapterAssets}; }

    // Steps at most ten frames, so a task that hangs fails the test instead of blocking it.
    // ASSERT_TRUE needs a function returning void, which is why callers read the result from the
    // task afterwards.
    void Settle(BundleTask& task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) runtime.Step(1.0 / 60);
        ASSERT_TRUE(task.IsCompleted());
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) runtime.Step(1.0 / 60);
    }
    // Returns a shared pointer, so a test can go on reading the state of an entry after the
    // service has dropped it from its map. A location without an entry gives null.
    std::shared_ptr<AssetBundleReference> Handle(const AssetBundleLocation& location) {
        auto it = service->GetAllBundles().find(location);
        return it == service->GetAllBundles().end() ? nullptr : it->second;
    }
    // Asks the platform and not the service, which shows whether a bundle was really unloaded or
    // just forgotten. Null entries in the list are skipped.
    static bool IsLoaded(const std::string& name) {
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
            if (bundle && bundle->name() == name) return true;
        }
        return false;
    }
};

// Two loads bring the count to 2. The first free leaves 1 and nothing happens, even after three
// frames. The second reaches 0, the next frame starts the unload, and a few frames later the entry
// is removed.
TEST_F(AssetBundleServiceTest, SharedLoadsUnloadOneFrameAfterTheLastFree) {
    builtin->bundles["antrax"] = BundleBytes("antrax");
    const auto location = Chapter("antrax");
    auto first = service->LoadBundle(location, {});
    auto second = service->LoadBundle(location, {});
    Settle(first);
    Settle(second);
    ASSERT_TRUE(first.GetResult().IsSuccess());
    EXPECT_EQ(first.GetResult().value, second.GetResult().value);
    // One request for two loads: the second joined the load already under way. Had each load asked
    // the source, there would be two entries here.
    EXPECT_EQ(builtin->asked.size(), 1u);
    auto handle = Handle(location);
    EXPECT_EQ(handle->referenceCount, 2);
    EXPECT_EQ(handle->context, "Builtin");
    EXPECT_EQ(timing->started, std::vector<std::string>{"Asset Bundles/Load: ChapterAssets/antrax"});

    service->FreeBundle(location);
    Frames(3);
    EXPECT_EQ(handle->state, AsyncResourceReferenceState::Available);
    EXPECT_TRUE(IsLoaded("antrax"));

    service->FreeBundle(location);
    Frames(1);
    EXPECT_EQ(handle->state, AsyncResourceReferenceState::Unloading);
    Frames(3);
    EXPECT_FALSE(IsLoaded("antrax"));
    // The handle was fetched while the entry existed, so its final state can still be read
    // although the map no longer has it.
    EXPECT_EQ(handle->state, AsyncResourceReferenceState::Removed);
    EXPECT_EQ(Handle(location), nullptr);
}

// This is what the delay between the last free and the unload is for. The new load takes its
// reference before a frame has passed, so the bundle is kept and the source is not asked again.
TEST_F(AssetBundleServiceTest, FreedAndLoadedAgainInTheSameFrameStaysLoaded) {
    builtin->bundles["antrax"] = BundleBytes("antrax");
    const auto location = Chapter("antrax");
    auto first = service->LoadBundle(location, {});
    Settle(first);
    service->FreeBundle(location);
    auto again = service->LoadBundle(location, {});
    Frames(3);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult().value, first.GetResult().value);
    EXPECT_TRUE(IsLoaded("antrax"));
    EXPECT_EQ(builtin->asked.size(), 1u);
}

// One load against three frees: the first brings the count from 1 to 0, and the other two each log
// a warning and leave it at 0. If it sank to -2, the next load would raise it just to -1 and its
// bundle would look unused.
TEST_F(AssetBundleServiceTest, ExtraFreesStopAtZeroWithAWarning) {
    builtin->bundles["antrax"] = BundleBytes("antrax");
    const auto location = Chapter("antrax");
    auto first = service->LoadBundle(location, {});
    Settle(first);
    GameLoggerCapture capture;
    service->FreeBundle(location);
    service->FreeBundle(location);
    service->FreeBundle(location);
    EXPECT_EQ(Handle(location)->referenceCount, 0);
    EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(capture.Contains("ChapterAssets/antrax freed more often than loaded"));

    // The next user holds a real reference: the bundle stays loaded for it.
    auto next = service->LoadBundle(location, {});
    Frames(5);
    EXPECT_EQ(Handle(location)->referenceCount, 1);
    EXPECT_TRUE(IsLoaded("antrax"));
    // Freeing a location that was never loaded has nothing to release, and the call simply has to
    // return without throwing.
    service->FreeBundle(Chapter("unknown"));
}

TEST_F(AssetBundleServiceTest, CancelledLoadHoldsNoReference) {
    builtin->bundles["antrax"] = BundleBytes("antrax");
    const auto location = Chapter("antrax");
    auto held = service->LoadBundle(location, {});
    platform::CancellationTokenSource source;
    auto cancelled = service->LoadBundle(location, source.Token());
    // Read before any frame is stepped: a load takes its reference at the call, not on completion.
    // That is why a cancelled load has to give it back, and the count falls to 1 for the load
    // still held.
    EXPECT_EQ(Handle(location)->referenceCount, 2);
    source.Cancel();
    Settle(held);
    Frames(1);
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Canceled);
    EXPECT_EQ(Handle(location)->referenceCount, 1);

    // A load cancelled while it was the only user leaves nothing behind.
    const auto alone = Chapter("alone");
    builtin->bundles["alone"] = BundleBytes("alone");
    platform::CancellationTokenSource other;
    auto lone = service->LoadBundle(alone, other.Token());
    other.Cancel();
    Frames(6);
    EXPECT_EQ(lone.Status(), platform::TaskStatus::Canceled);
    EXPECT_EQ(Handle(alone), nullptr);
    EXPECT_FALSE(IsLoaded("alone"));
}

// Each row is present in just one working source, and the recorded context names the source that
// delivered it.
TEST_F(AssetBundleServiceTest, ProvidersAreAskedInOrder) {
    builtin->bundles["inbuilt"] = BundleBytes("inbuilt");
    cache->bundles["cached"] = BundleBytes("cached");
    // One byte that is no bundle. The cache claims to have it, but nothing loads, so the service
    // must move on to the remote instead of failing.
    cache->bundles["corrupt"] = {'x'};
    remote->bundles["corrupt"] = BundleBytes("corrupt");
    remote->bundles["remote"] = BundleBytes("remote");
    const struct {
        const char* name;
        const char* context;
    } cases[] = {{"inbuilt", "Builtin"}, {"cached", "Cached"}, {"corrupt", "Remote"}, {"remote", "Remote"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto task = service->LoadBundle(Chapter(row.name), {});
        Settle(task);
        EXPECT_TRUE(task.GetResult().IsSuccess());
        EXPECT_EQ(task.GetResult().value->name(), row.name);
        EXPECT_EQ(Handle(Chapter(row.name))->context, row.context);
    }
    // The remote saw just the two names that nothing nearer could deliver. The built-in and cached
    // rows did not reach it.
    EXPECT_EQ(remote->asked, (std::vector<std::string>{"corrupt", "remote"}));

    cache->throws = true;
    // The empty entry makes the cache claim the bundle, so that the request is made and throws. An
    // exception from the cache must lead to the remote just as unreadable bytes do.
    cache->bundles["thrown"] = {};
    remote->bundles["thrown"] = BundleBytes("thrown");
    auto thrown = service->LoadBundle(Chapter("thrown"), {});
    Settle(thrown);
    EXPECT_TRUE(thrown.GetResult().IsSuccess());
}

// A failure is kept like a loaded bundle: the entry stays in the faulted state and holds
// references. Later loads get the stored answer until the users have freed it, and only then is
// the source asked again.
TEST_F(AssetBundleServiceTest, FailedBundleAnswersTheSameFailureUntilFreed) {
    const auto location = Chapter("missing");
    auto first = service->LoadBundle(location, {});
    Settle(first);
    ASSERT_FALSE(first.GetResult().IsSuccess());
    EXPECT_EQ(Handle(location)->state, AsyncResourceReferenceState::Faulted);
    auto second = service->LoadBundle(location, {});
    // Complete without a single frame in between, because the answer is already known. The
    // matching exception pointers show that it is the same failure and not a second one.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult().exception, first.GetResult().exception);
    EXPECT_EQ(remote->asked.size(), 1u);
    EXPECT_FALSE(service->IsAvailableLocally(location));

    // Two frees for two loads. The load that was answered from the stored failure took a reference
    // as well.
    service->FreeBundle(location);
    service->FreeBundle(location);
    Frames(2);
    EXPECT_EQ(Handle(location), nullptr);
    remote->bundles["missing"] = BundleBytes("missing");
    auto third = service->LoadBundle(location, {});
    Settle(third);
    EXPECT_TRUE(third.GetResult().IsSuccess());
    EXPECT_EQ(remote->asked.size(), 2u);
}

TEST_F(AssetBundleServiceTest, UnsafeNamesAreRefusedAsNotFound) {
    for (const char* name : {"../etc", "a/b", "a b", "", "x%2e", "name?q=1"}) {
        SCOPED_TRACE(name);
        const auto location = Chapter(name);
        // The bundle is offered under the refused name, so a service that looked it up would find
        // it. The refusal must therefore come from the name itself.
        builtin->bundles[name] = BundleBytes("any");
        EXPECT_FALSE(service->IsAvailableLocally(location));
        auto task = service->LoadBundle(location, {});
        Settle(task);
        ASSERT_FALSE(task.GetResult().IsSuccess());
        try {
            // The result carries the failure as an exception pointer, so it has to be rethrown to
            // see its type. Another type would pass the handler and fail the test.
            std::rethrow_exception(task.GetResult().exception);
        } catch (const platform::KeyNotFoundException& error) {
            EXPECT_EQ(error.Message(), std::string("Cannot get asset path for location 2 (asset=") + name + ")");
        }
        // No source was credited, which fits a refusal made before a source was asked for the
        // bundle.
        EXPECT_EQ(Handle(location)->context, "");
        service->FreeBundle(location);
    }
    EXPECT_TRUE(builtin->asked.empty());
    EXPECT_TRUE(remote->asked.empty());

    auto badGroup = service->LoadBundle({"antrax", static_cast<AssetLocationGroup>(7)}, {});
    Settle(badGroup);
    EXPECT_FALSE(badGroup.GetResult().IsSuccess());
}

// A bundle that is built in or cached needs no download: Preload does nothing and the foreground
// variant returns null. Callers must therefore be ready for a null status.
TEST_F(AssetBundleServiceTest, PreloadsAskTheRemoteOnlyForBundlesNotOnTheDevice) {
    builtin->bundles["inbuilt"] = BundleBytes("inbuilt");
    cache->bundles["cached"] = BundleBytes("cached");
    service->Preload(Chapter("inbuilt"));
    service->Preload(Chapter("cached"));
    EXPECT_EQ(service->PreloadInForeground(Chapter("inbuilt"), true), nullptr);
    EXPECT_EQ(service->PreloadInForeground(Chapter("cached"), true), nullptr);
    EXPECT_TRUE(remote->preloaded.empty());
    service->Preload(Chapter("far"));
    EXPECT_NE(service->PreloadInForeground(Chapter("far"), false), nullptr);
    // Both calls for the absent bundle reach the remote, so the service passes repeated preloads
    // on and does not merge them.
    EXPECT_EQ(remote->preloaded, (std::vector<std::string>{"far", "far"}));
}

// Neither bundle is freed before the reset, so Reset has to unload in spite of the references
// still held.
TEST_F(AssetBundleServiceTest, ResetUnloadsEverythingAndDisposeStopsMonitors) {
    builtin->bundles["one"] = BundleBytes("one");
    builtin->bundles["two"] = BundleBytes("two");
    auto one = service->LoadBundle(Chapter("one"), {});
    auto two = service->LoadBundle(Chapter("two"), {});
    Settle(one);
    Settle(two);
    auto reset = service->Reset({});
    for (int frame = 0; frame < 10 && !reset.IsCompleted(); ++frame) runtime.Step(1.0 / 60);
    EXPECT_TRUE(reset.IsCompleted());
    EXPECT_TRUE(service->GetAllBundles().empty());
    EXPECT_FALSE(IsLoaded("one"));

    auto empty = service->Reset({});
    // Even with nothing to unload, a reset does not complete within the call but one frame later,
    // so callers have to await it in this case too.
    EXPECT_FALSE(empty.IsCompleted());
    Frames(1);
    EXPECT_TRUE(empty.IsCompleted());

    // Loading again after two resets shows that the service stays usable, and gives Dispose a
    // bundle to unload.
    auto three = service->LoadBundle(Chapter("one"), {});
    Settle(three);
    service->Dispose();
    // No frame is stepped between Dispose and this check, so the unload must happen inside the
    // call and not wait for the next frame as a free does.
    EXPECT_FALSE(IsLoaded("one"));
    // The service is destroyed before two more frames run. A monitor still alive at that point
    // would work on an object that no longer exists.
    service.reset();
    Frames(2);
}

}  // namespace

}  // namespace quorvex::tests::AssetBundleServiceTest
