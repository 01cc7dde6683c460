#pragma once

#include <map>
#include <memory>

#include "AssetManagement/IAssetBundleProvider.h"
#include "Utils/AsyncResourceReference.h"

namespace quorvex {

using AssetBundleReference = AsyncResourceReference<platform::ObjectRef<platform::AssetBundle>>;

struct AssetBundleLocationLess {
    bool operator()(const AssetBundleLocation& a, const AssetBundleLocation& b) const {
        if (a.group != b.group) return a.group < b.group;
        return a.bundleName < b.bundleName;
    }
};

using AssetBundleMap = std::map<AssetBundleLocation, std::shared_ptr<AssetBundleReference>, AssetBundleLocationLess>;

// Hands out shared, reference-counted bundles, loaded from the app package, then the device
// cache, then a download.
//
// Reference contract: a LoadBundle that returns (with a success or a failure) holds one reference
// and owes one FreeBundle. A LoadBundle that throws, a cancellation of the caller's wait included,
// holds none. Layers built on this service follow the same contract.
class IAssetBundleService {
public:
    virtual ~IAssetBundleService() = default;
    virtual bool IsAvailableLocally(const AssetBundleLocation& location) = 0;
    virtual void Preload(const AssetBundleLocation& location) = 0;
    // Null when the bundle is on the device already.
    virtual std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location,
                                                                bool failOnCacheError) = 0;
    virtual platform::Task<Result<platform::ObjectRef<platform::AssetBundle>>> LoadBundle(
        AssetBundleLocation location, platform::CancellationToken token) = 0;
    // An extra free stops at zero with a warning, so that it cannot unload a bundle another user holds.
    virtual void FreeBundle(const AssetBundleLocation& location) = 0;
    virtual platform::Task<> Reset(platform::CancellationToken token) = 0;
    virtual const AssetBundleMap& GetAllBundles() const = 0;
    virtual DownloadQueues GetDownloadQueues() const = 0;
};

}  // namespace quorvex
