#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class AssetBundle;
class Object;

// The bundles loaded in one runtime, in load order, and the assets of bundles unloaded without
// their objects, which live on until the runtime ends.
class LoadedAssetBundles {
public:
    static LoadedAssetBundles& Current();

    AssetBundle* Find(std::string_view name) const;
    void Add(std::shared_ptr<AssetBundle> bundle);
    // Takes the bundle out; its assets move to the kept list unless they are being destroyed.
    void Remove(AssetBundle* bundle, std::vector<std::shared_ptr<Object>> keptAssets);
    const std::vector<std::shared_ptr<AssetBundle>>& bundles() const { return _bundles; }

private:
    std::vector<std::shared_ptr<AssetBundle>> _bundles;
    std::vector<std::shared_ptr<Object>> _kept;
};

}  // namespace platform
