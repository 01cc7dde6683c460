/*
 * Loads asset bundles once per location and shares them by reference count. The first LoadBundle
 * for a location starts a monitor coroutine that owns the entry's whole life; later calls just add
 * a reference and wait on the same handle. FreeBundle and Reset merely lower counts, and the
 * monitor notices a zero count, unloads the bundle and removes the entry. The map and providers
 * sit in a shared Core that coroutines hold on to. The code takes no locks, so the counts and the
 * map rely on callers and coroutines running on one thread.
 */
#include "AssetManagement/AssetBundleService.h"

#include <exception>
#include <vector>

#include "AssetManagement/AssetNames.h"
#include "Constants/BundleNames.h"
#include "Profiling/TimingSampleScope.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

using platform::AssetBundle;
using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;
using State = AsyncResourceReferenceState;

namespace {

// Erases the entry only while it still holds this handle, so a monitor that ends late cannot
// remove a newer entry for the same location.
void RemoveEntry(AssetBundleMap& bundles, const AssetBundleLocation& location,
                 const std::shared_ptr<AssetBundleReference>& handle) {
    auto it = bundles.find(location);
    if (it != bundles.end() && it->second == handle) bundles.erase(it);
}

// Drops one reference but never below zero. At -1 the next load would raise the count just to 0,
// and the monitor would unload a bundle that is in use. A late FreeBundle after Reset also ends up
// here.
void GiveBack(AssetBundleReference& handle, const AssetBundleLocation& location) {
    if (handle.referenceCount <= 0) {
        GameLogger::LogWarning("[AssetBundleService] Bundle " + location.ToString() +
                               " freed more often than loaded; its count stays at 0");
        handle.referenceCount = 0;
        return;
    }
    --handle.referenceCount;
}

}  // namespace

AssetBundleService::AssetBundleService(std::shared_ptr<ITimingService> timingService,
                                       std::shared_ptr<IAssetBundleProvider> builtinProvider,
                                       std::shared_ptr<IAssetBundleCache> cacheProvider,
                                       std::shared_ptr<IAssetBundleRemote> remoteProvider,
                                       platform::CancellationTokenSource disposeCancellation)
    : _core(std::make_shared<Core>()), _disposeCancellation(std::move(disposeCancellation)) {
    _core->builtinProvider = std::move(builtinProvider);
    _core->cacheProvider = std::move(cacheProvider);
    _core->remoteProvider = std::move(remoteProvider);
    _core->timingService = std::move(timingService);
    GameLogger::LogInformation("[AssetBundleService] Initializing asset service");
}

// The remote provider is given the same cache object that the service reads from, and a token from
// the source that the service receives for its disposal.
std::unique_ptr<AssetBundleService> AssetBundleService::Create(std::shared_ptr<ITimingService> timingService,
                                                              std::shared_ptr<AnalyticsReportHandler> analyticsHandler,
                                                              BackendEnvironment environment, RemoteBundleRoots roots,
                                                              BundleCacheBuiltin builtin) {
    platform::CancellationTokenSource disposeCancellation;
    auto cache = std::make_shared<CacheAssetBundleProvider>();
    auto remote = std::make_shared<RemoteAssetBundleProvider>(environment, std::move(roots), cache, std::move(analyticsHandler),
                                                              disposeCancellation.Token());
    auto service = std::make_unique<AssetBundleService>(
        std::move(timingService), std::make_shared<BuiltinAssetBundleProvider>(std::move(builtin)), cache, remote,
        disposeCancellation);
    auto& runtime = platform::Runtime::Current();
    GameLogger::LogTrace("[AssetBundleService] Streaming Assets - " + runtime.packageDataFolder().string());
    GameLogger::LogTrace("[AssetBundleService] Temporary Cache - " + runtime.temporaryCacheFolder().string());
    return service;
}

AssetBundleService::~AssetBundleService() { Dispose(); }

// A name that fails the check counts as not local before either provider sees it.
bool AssetBundleService::IsAvailableLocally(const AssetBundleLocation& location) {
    if (!IsSafeAssetName(location.bundleName)) return false;
    return _core->builtinProvider->IsAvailable(location) || _core->cacheProvider->IsAvailable(location);
}

// Takes no reference and creates no entry in the map, so a preload needs no matching FreeBundle.
void AssetBundleService::Preload(const AssetBundleLocation& location) {
    if (!IsAvailableLocally(location)) _core->remoteProvider->Preload(location);
}

// Null means the bundle is local already and there is no download to follow.
std::shared_ptr<DownloadStatus> AssetBundleService::PreloadInForeground(const AssetBundleLocation& location,
                                                                        bool failOnCacheError) {
    if (IsAvailableLocally(location)) return nullptr;
    return _core->remoteProvider->PreloadInForeground(location, failOnCacheError);
}

// Each call that returns, even with a failed result, holds one reference that the caller gives
// back with FreeBundle; a cancelled call holds none. The location is taken by value because the
// coroutine still needs it after suspending.
Task<Result<ObjectRef<AssetBundle>>> AssetBundleService::LoadBundle(AssetBundleLocation location,
                                                                    CancellationToken token) {
    auto core = _core;
    const bool existed = core->bundles.contains(location);
    if (!existed) {
        // The monitor runs on the service's own token, not the caller's, since other callers may
        // come to share the load.
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(
                MonitorAssetBundleRequest(core, location, _disposeCancellation.Token())),
            "AssetBundleService1");
    }
    // Looked up after the monitor has started, because the monitor itself inserts the entry. The
    // local shared pointer then keeps the handle readable even if the entry leaves the map during
    // the wait.
    auto it = core->bundles.find(location);
    std::shared_ptr<AssetBundleReference> handle = it == core->bundles.end() ? nullptr : it->second;
    if (!handle) {
        co_return BundleResult::FromException(
            std::make_exception_ptr(platform::NullReferenceException("Asset bundle reference null")));
    }
    // The monitor starts the count at 1 for the first caller, so only later callers add to it: two
    // loads make 2, and two frees bring it back to 0.
    if (existed) ++handle->referenceCount;
    if (handle->IsComplete()) co_return handle->result;

    bool canceled = false;
    try {
        auto wait = platform::WaitUntil([handle] { return handle->IsComplete(); }, token);
        co_await wait;
    } catch (const platform::OperationCanceledException&) {
        canceled = true;
    }
    if (canceled) {
        // A cancelled caller gets no bundle and will not free one, so its reference is returned
        // here. The load itself goes on; if this was the sole caller the count falls from 1 to 0
        // and the monitor unloads the bundle once it has arrived.
        GiveBack(*handle, location);
        throw platform::OperationCanceledException();
    }
    co_return handle->result;
}

// Unknown locations are ignored. The bundle is not unloaded in this call but later by its monitor,
// and a new load before then keeps it.
void AssetBundleService::FreeBundle(const AssetBundleLocation& location) {
    auto it = _core->bundles.find(location);
    if (it == _core->bundles.end() || !it->second) return;
    GiveBack(*it->second, location);
}

// Drops every reference, whoever holds it, and waits for the monitors to empty the map. Loads
// still in flight finish first, and a load requested during the wait prolongs it.
Task<> AssetBundleService::Reset(CancellationToken token) {
    GameLogger::LogTrace("[AssetBundleService] Resetting asset service - unloading all assets");
    auto core = _core;
    for (auto& [location, handle] : core->bundles) {
        if (handle) handle->referenceCount = 0;
    }
    if (!core->bundles.empty()) {
        auto empty = platform::WaitUntil([core] { return core->bundles.empty(); }, token);
        co_await empty;
    }
    co_await platform::NextFrame(token);
}

// Runs once, whether called directly or by the destructor. It cannot await the monitors, so it
// cancels their token and unloads the bundles still held with the synchronous call.
void AssetBundleService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _disposeCancellation.Cancel();
    for (auto& [location, handle] : _core->bundles) {
        if (!handle) continue;
        handle->referenceCount = 0;
        if (auto bundle = handle->result.value) bundle->Unload(true);
    }
}

// Drives one entry through its states, one step per frame: Pending, Loading, Available, Unloading
// and back to Pending, where a zero count removes it. A failed load goes to Faulted and stays
// there until its references are freed.
Task<> AssetBundleService::MonitorAssetBundleRequest(std::shared_ptr<Core> core, AssetBundleLocation location,
                                                     CancellationToken token) {
    auto handle = std::make_shared<AssetBundleReference>();
    handle->referenceCount = 1;
    handle->state = State::Pending;
    // Must happen before the first suspension, because LoadBundle searches the map right after
    // starting this coroutine.
    core->bundles[location] = handle;
    const std::string name = location.ToString();

    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested()) {
            // A break inside the switch leaves just the switch, so this flag carries the end of
            // the loop out of it.
            bool ended = false;
            switch (handle->state) {
            case State::Pending:
                // Reached with a zero count after an unload that nobody interrupted. If a load
                // arrived while unloading, the count is 1 again and the same entry loads the
                // bundle anew.
                if (handle->referenceCount < 1) {
                    GameLogger::LogTrace("[AssetBundleService] Removing Bundle " + name);
                    RemoveEntry(core->bundles, location, handle);
                    handle->state = State::Removed;
                    ended = true;
                    break;
                }
                handle->state = State::Loading;
                {
                    TimingSampleScope sample(core->timingService.get(), "Asset Bundles", "Load: " + name);
                    GameLogger::LogTrace("[AssetBundleService] Loading Bundle " + name);
                    // Load failures come back as a failed result, not as an exception, so they
                    // lead to Faulted below and not to the catch at the end.
                    auto [context, result] = co_await LoadBundleAtLocation(core, location, token);
                    handle->context = std::move(context);
                    handle->result = std::move(result);
                    GameLogger::LogTrace("[AssetBundleService] Asset Bundle " + name + " Loaded");
                }
                handle->state = handle->result.IsSuccess() ? State::Available : State::Faulted;
                break;
            case State::Available: {
                auto released = platform::WaitUntil([handle] { return handle->referenceCount < 1; }, token);
                co_await released;
                handle->state = State::Unloading;
                if (auto bundle = handle->result.value) {
                    TimingSampleScope sample(core->timingService.get(), "Asset Bundles", "Unload: " + name);
                    GameLogger::LogTrace("[AssetBundleService] Unloading Bundle " + name + " - de-referenced");
                    co_await bundle->UnloadAsync(true);
                }
                // Cleared so that the handle no longer offers a bundle that has been unloaded.
                handle->result.value = {};
                handle->state = State::Pending;
                break;
            }
            case State::Faulted: {
                // The failure is kept while anyone holds a reference; only after the entry is gone
                // does a new LoadBundle try again.
                auto released = platform::WaitUntil([handle] { return handle->referenceCount < 1; }, token);
                co_await released;
                GameLogger::LogTrace("[AssetBundleService] Removing Bundle " + name);
                RemoveEntry(core->bundles, location, handle);
                handle->state = State::Removed;
                ended = true;
                break;
            }
            // The loop never comes round in these states: Loading and Unloading are left in the
            // pass that sets them, and Removed ends the coroutine.
            case State::Loading:
            case State::Unloading:
            case State::Removed:
                break;
            }
            if (ended) co_return;
            co_await platform::NextFrame(token);
        }
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation or a failed unload ends here. Callers still waiting hold the handle and read
    // the failure from it, while the entry is removed so that a later load starts a new monitor.
    RemoveEntry(core->bundles, location, handle);
    handle->state = State::Faulted;
    handle->result = BundleResult::FromException(failure);
}

// Tries the package, then the cache, then the remote store, and returns the origin it used last
// with the result. Exceptions become a failed result; the origin is empty if the location check
// itself throws.
Task<std::pair<std::string, Result<ObjectRef<AssetBundle>>>> AssetBundleService::LoadBundleAtLocation(
    std::shared_ptr<Core> core, AssetBundleLocation location, CancellationToken token) {
    std::string context;
    std::exception_ptr failure;
    try {
        RequireAssetPathLocation(location);
        if (core->builtinProvider->IsAvailable(location)) {
            context = BundleNames::BUNDLE_ORIGIN_BUILTIN;
            auto bundle = co_await core->builtinProvider->GetAssetBundle(location, token);
            co_return std::pair{context, BundleResult::FromValue(bundle)};
        }
        if (core->cacheProvider->IsAvailable(location)) {
            context = BundleNames::BUNDLE_ORIGIN_CACHED;
            ObjectRef<AssetBundle> cached;
            try {
                cached = co_await core->cacheProvider->GetAssetBundle(location, token);
            } catch (...) {
                // A cached bundle that cannot be read is no final failure: the null reference
                // sends the load on to the remote store. A failing built-in bundle has no such
                // fallback.
                cached = {};
            }
            if (cached) co_return std::pair{context, BundleResult::FromValue(cached)};
        }
        context = BundleNames::BUNDLE_ORIGIN_REMOTE;
        auto bundle = co_await core->remoteProvider->GetAssetBundle(location, token);
        co_return std::pair{context, BundleResult::FromValue(bundle)};
    } catch (...) {
        failure = std::current_exception();
    }
    co_return std::pair{context, BundleResult::FromException(failure)};
}

}  // namespace quorvex
