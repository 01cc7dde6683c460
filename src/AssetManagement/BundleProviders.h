#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetManagement/IAssetBundleProvider.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Data/BackendEnvironment.h"
#include "Messages/Analytics/Reporting.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Paths of a location in the app package, the device cache and the remote store. Each throws
// KeyNotFoundException for a group outside the four or an unsafe bundle name.
class AssetBundlePaths {
public:
    static std::string GetGroupFolder(const AssetBundleLocation& location);
    // "Bundles/{platform}/{group}/{name}"
    static std::string GetLocalPathFromLocation(const AssetBundleLocation& location);
};

// The bundles shipped inside the app package.
class BundleCacheBuiltin {
public:
    BundleCacheBuiltin();
    explicit BundleCacheBuiltin(const std::vector<std::string>& entries);
    bool Contains(std::string name) const;
    // The generated list's length; it grows with the shipped bundles.
    int32_t GetCacheSize() const { return 36; }

private:
    std::set<std::string> _fileInfo;
};

class BuiltinAssetBundleProvider final : public IAssetBundleProvider {
public:
    explicit BuiltinAssetBundleProvider(BundleCacheBuiltin cache = {}) : _bundleCacheBuiltin(std::move(cache)) {}
    bool IsAvailable(const AssetBundleLocation& location) override;
    platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(const AssetBundleLocation& location,
                                                                             platform::CancellationToken token) override;

private:
    BundleCacheBuiltin _bundleCacheBuiltin;
};

// Downloaded bundles kept as files "V1_{group}_{name}" in the persistent-data folder.
class CacheAssetBundleProvider final : public IAssetBundleCache {
public:
    static std::filesystem::path SavePath();
    static std::string GetCachePathFromLocation(const AssetBundleLocation& location);

    bool IsAvailable(const AssetBundleLocation& location) override;
    platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(const AssetBundleLocation& location,
                                                                             platform::CancellationToken token) override;
    // Written aside and renamed over the file, so that a failed write leaves no half file.
    void CacheBundle(const AssetBundleLocation& location, const std::vector<uint8_t>& data) override;
    void ClearCachedBundle(const AssetBundleLocation& location) override;

private:
    std::map<AssetBundleLocation, bool, AssetBundleLocationLess> _availabilityStatus;
};

// The remote bundle roots, HTTPS addresses without a trailing slash; an empty root means no
// remote bundles in that environment.
struct RemoteBundleRoots {
    std::string development;
    std::string qualityAssurance;
    std::string production;
};

using AnalyticsReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

class RemoteAssetBundleProvider final : public IAssetBundleRemote {
public:
    enum class DownloadMode : int32_t { Foreground = 0, Background = 1 };

    RemoteAssetBundleProvider(BackendEnvironment environment, RemoteBundleRoots roots,
                              std::shared_ptr<IAssetBundleCache> cache,
                              std::shared_ptr<AnalyticsReportHandler> analyticsHandler, platform::CancellationToken token);

    bool IsAvailable(const AssetBundleLocation&) override { return false; }
    platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(const AssetBundleLocation& location,
                                                                             platform::CancellationToken token) override;
    void Preload(const AssetBundleLocation& location) override;
    std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location,
                                                        bool failOnCacheError) override;
    DownloadQueues GetDownloadQueues() const override;

    std::string GetNetworkPathFromLocation(const AssetBundleLocation& location) const;
    std::string GetAssetRootForEnvironment(BackendEnvironment environment) const;

private:
    struct Queues {
        DownloadList activeDownloads;
        DownloadList forceStartDownloads;
        DownloadList downloadQueue;
        std::shared_ptr<IAssetBundleCache> cache;
        std::shared_ptr<AnalyticsReportHandler> analyticsHandler;
    };

    std::shared_ptr<DownloadStatus> EnqueueAssetDownload(const AssetBundleLocation& location, DownloadMode mode,
                                                         bool failOnCacheError);
    static platform::Task<> ProcessDownloadQueue(std::shared_ptr<Queues> queues, platform::CancellationToken token);
    static platform::Task<> ExecuteDownload(std::shared_ptr<Queues> queues, std::shared_ptr<DownloadStatus> status,
                                            platform::CancellationToken token);

    BackendEnvironment _backendEnvironment;
    RemoteBundleRoots _roots;
    std::shared_ptr<Queues> _queues;
};

}  // namespace quorvex
