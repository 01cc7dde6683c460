/*
 * Owns the bundles through shared pointers in load order; Remove moves the assets that outlive
 * their bundle into a second list that nothing here empties.
 */
#include "platform/assets/LoadedAssetBundles.h"

#include <algorithm>

#include "platform/assets/AssetBundle.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform {

LoadedAssetBundles& LoadedAssetBundles::Current() {
    RequireMainThread("Asset bundles");
    return Runtime::Current().Module<LoadedAssetBundles>();
}

// With duplicate names the bundle added first wins. The pointer is borrowed and holds only while
// the bundle stays alive.
AssetBundle* LoadedAssetBundles::Find(std::string_view name) const {
    for (const auto& bundle : _bundles) {
        if (bundle->name() == name) return bundle.get();
    }
    return nullptr;
}

void LoadedAssetBundles::Add(std::shared_ptr<AssetBundle> bundle) { _bundles.push_back(std::move(bundle)); }

void LoadedAssetBundles::Remove(AssetBundle* bundle, std::vector<std::shared_ptr<Object>> keptAssets) {
    auto it = std::find_if(_bundles.begin(), _bundles.end(), [&](auto& b) { return b.get() == bundle; });
    // An unknown bundle changes nothing, and the assets passed with it are not kept.
    if (it == _bundles.end()) return;
    auto keep = *it;  // the bundle may be running its own Unload
    _bundles.erase(it);
    for (auto& asset : keptAssets) _kept.push_back(std::move(asset));
}

}  // namespace platform
