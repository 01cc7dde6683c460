/*
 * Declares the reference-counted bundle service and the state its coroutines share. Public calls
 * work on the map in Core, while one monitor per entry loads, unloads and removes it. Callers pair
 * each completed LoadBundle with one FreeBundle.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "AssetManagement/BundleProviders.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Profiling/ITimingService.h"
#include "platform/di/EntryPoints.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

class AssetBundleService final : public IAssetBundleService, public platform::IDisposable {
public:
    // Accepts the providers as interfaces, so others can stand in for the ones Create builds. Its
    // cancellation source is the one Dispose cancels.
    AssetBundleService(std::shared_ptr<ITimingService> timingService, std::shared_ptr<IAssetBundleProvider> builtinProvider,
                       std::shared_ptr<IAssetBundleCache> cacheProvider, std::shared_ptr<IAssetBundleRemote> remoteProvider,
                       platform::CancellationTokenSource disposeCancellation = {});
    // The service over the package, the device cache and the remote store of the environment.
    static std::unique_ptr<AssetBundleService> Create(std::shared_ptr<ITimingService> timingService,
                                                      std::shared_ptr<AnalyticsReportHandler> analyticsHandler,
                                                      BackendEnvironment environment, RemoteBundleRoots roots,
                                                      BundleCacheBuiltin builtin = {});
    ~AssetBundleService() override;
    // A copy would share the core, and disposing it would unload the bundles the first service
    // still serves.
    AssetBundleService(const AssetBundleService&) = delete;
    AssetBundleService& operator=(const AssetBundleService&) = delete;

    bool IsAvailableLocally(const AssetBundleLocation& location) override;
    void Preload(const AssetBundleLocation& location) override;
    std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location,
                                                        bool failOnCacheError) override;
    platform::Task<Result<platform::ObjectRef<platform::AssetBundle>>> LoadBundle(
        AssetBundleLocation location, platform::CancellationToken token) override;
    void FreeBundle(const AssetBundleLocation& location) override;
    platform::Task<> Reset(platform::CancellationToken token) override;
    // This is the live map, not a snapshot: monitors add and erase entries, so don't hold
    // iterators or entry references across a suspension.
    const AssetBundleMap& GetAllBundles() const override { return _core->bundles; }
    DownloadQueues GetDownloadQueues() const override { return _core->remoteProvider->GetDownloadQueues(); }

    void Dispose() override;

private:
    // Outlives the service while monitors still hold it, so a monitor ending after disposal touches
    // nothing freed.
    struct Core {
        AssetBundleMap bundles;
        std::shared_ptr<IAssetBundleProvider> builtinProvider;
        std::shared_ptr<IAssetBundleCache> cacheProvider;
        std::shared_ptr<IAssetBundleRemote> remoteProvider;
        std::shared_ptr<ITimingService> timingService;
    };
    using BundleResult = Result<platform::ObjectRef<platform::AssetBundle>>;

    // Static and given the core, so that the coroutine has no "this" that could be destroyed while
    // it is suspended.
    static platform::Task<> MonitorAssetBundleRequest(std::shared_ptr<Core> core, AssetBundleLocation location,
                                                      platform::CancellationToken token);
    // The string names the origin tried last: built-in, cached or remote.
    static platform::Task<std::pair<std::string, BundleResult>> LoadBundleAtLocation(
        std::shared_ptr<Core> core, AssetBundleLocation location, platform::CancellationToken token);

    // Each running monitor holds its own copy of this pointer.
    std::shared_ptr<Core> _core;
    platform::CancellationTokenSource _disposeCancellation;
    // Makes the destructor's call harmless after an explicit Dispose.
    bool _disposed = false;
};

}  // namespace quorvex
