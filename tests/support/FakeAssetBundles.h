#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "AssetManagement/IAssetBundleService.h"

namespace fakes {

// Bundles in memory, by name, loaded at once; counts the references handed out (`held`) and
// records every availability check, load, preload and foreground preload. A name missing from
// `bundles` fails to load; a name in `stuck` loads only once its caller cancels (which ends the
// load). A test that checks what it is asked derives and overrides, calling these.
class AssetBundles : public quorvex::IAssetBundleService {
public:
    using BundleRef = platform::ObjectRef<platform::AssetBundle>;
    using LoadResult = quorvex::Result<BundleRef>;

    std::map<std::string, BundleRef> bundles;
    // On the device: every bundle in `bundles`, or, with everyBundleOnDevice off, those listed,
    // or, with onDeviceUnlessDownloading, every name without an entry in `downloads`.
    bool everyBundleOnDevice = true;
    std::vector<std::string> onDevice;
    bool onDeviceUnlessDownloading = false;
    // When set, only bundles of this group are on the device.
    std::optional<quorvex::AssetLocationGroup> onDeviceGroup;
    // What a foreground preload answers for a name; none: the bundle is on the device.
    std::map<std::string, std::shared_ptr<quorvex::DownloadStatus>> downloads;
    // The foreground preloads asked to carry on past a cache error (it asserts nothing itself, so
    // benches may use it too).
    std::vector<std::string> foregroundedPastCacheErrors;
    std::set<std::string> stuck;
    std::map<std::string, int> held;
    std::vector<std::string> checked;
    std::vector<std::string> requests;
    std::vector<std::string> preloaded;
    std::vector<std::string> foregrounded;
    // Told of every preload as it comes, for a log shared with other fakes.
    std::function<void(const quorvex::AssetBundleLocation&)> onPreload;

    bool IsAvailableLocally(const quorvex::AssetBundleLocation& location) override {
        checked.push_back(location.bundleName);
        if (onDeviceGroup && location.group != *onDeviceGroup) return false;
        if (onDeviceUnlessDownloading) return !downloads.contains(location.bundleName);
        if (everyBundleOnDevice) return bundles.contains(location.bundleName);
        return std::find(onDevice.begin(), onDevice.end(), location.bundleName) != onDevice.end();
    }
    void Preload(const quorvex::AssetBundleLocation& location) override {
        preloaded.push_back(location.bundleName);
        if (onPreload) onPreload(location);
    }
    std::shared_ptr<quorvex::DownloadStatus> PreloadInForeground(const quorvex::AssetBundleLocation& location,
                                                                 bool failOnCacheError) override {
        if (!failOnCacheError) foregroundedPastCacheErrors.push_back(location.bundleName);
        foregrounded.push_back(location.bundleName);
        auto it = downloads.find(location.bundleName);
        return it == downloads.end() ? nullptr : it->second;
    }
    platform::Task<LoadResult> LoadBundle(quorvex::AssetBundleLocation location,
                                          platform::CancellationToken token) override {
        requests.push_back(location.bundleName);
        if (stuck.contains(location.bundleName)) return LoadOnceCancelled(std::move(token));
        ++held[location.bundleName];
        auto it = bundles.find(location.bundleName);
        if (it == bundles.end()) {
            return platform::Task<LoadResult>::FromResult(
                LoadResult::FromException(std::make_exception_ptr(platform::IOException("no bundle"))));
        }
        return platform::Task<LoadResult>::FromResult(LoadResult::FromValue(it->second));
    }
    void FreeBundle(const quorvex::AssetBundleLocation& location) override { --held[location.bundleName]; }
    platform::Task<> Reset(platform::CancellationToken) override { co_return; }
    const quorvex::AssetBundleMap& GetAllBundles() const override { return _none; }
    quorvex::DownloadQueues GetDownloadQueues() const override {
        static const quorvex::DownloadList empty;
        return {empty, empty, empty};
    }

private:
    static platform::Task<LoadResult> LoadOnceCancelled(platform::CancellationToken token) {
        co_await platform::WaitUntil([] { return false; }, token);
        co_return LoadResult::FromException(std::make_exception_ptr(platform::IOException("cancelled")));
    }

    quorvex::AssetBundleMap _none;
};

}  // namespace fakes
