/*
 * Splits bundle access by source behind one check-and-load contract. A cache adds storing and
 * clearing, while a remote source adds preloads and a view of its download lists. The remote
 * provider is constructed with a cache, so both meet through these interfaces.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AssetManagement/DownloadStatus.h"
#include "Data/Assets/AssetBundleLocation.h"
#include "platform/assets/AssetBundle.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

class IAssetBundleProvider {
public:
    virtual ~IAssetBundleProvider() = default;
    // The remote provider answers false for each location, so false does not rule out a download.
    virtual bool IsAvailable(const AssetBundleLocation& location) = 0;
    // Null when the bundle does not load.
    virtual platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(
        const AssetBundleLocation& location, platform::CancellationToken token) = 0;
};

class IAssetBundleCache : public IAssetBundleProvider {
public:
    virtual void CacheBundle(const AssetBundleLocation& location, const std::vector<uint8_t>& data) = 0;
    virtual void ClearCachedBundle(const AssetBundleLocation& location) = 0;
};

using DownloadList = std::vector<std::shared_ptr<DownloadStatus>>;

// The members are references, not copies: they show later changes to the lists and must not
// outlive them.
struct DownloadQueues {
    const DownloadList& active;
    const DownloadList& forceStart;
    const DownloadList& queued;
};

class IAssetBundleRemote : public IAssetBundleProvider {
public:
    virtual void Preload(const AssetBundleLocation& location) = 0;
    // The status is shared with the download queue, so the caller can follow progress through it.
    virtual std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location,
                                                                bool failOnCacheError) = 0;
    virtual DownloadQueues GetDownloadQueues() const = 0;
};

}  // namespace quorvex
