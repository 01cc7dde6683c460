/*
 * Derives an asset's bundle and its path inside the project purely from the fields of its
 * location, without checking that either exists.
 */
#include "AssetManagement/AssetLocationResolver.h"

#include "AssetManagement/AssetNames.h"
#include "platform/Exceptions.h"

namespace quorvex {

AssetBundleLocation AssetLocationResolver::GetBundleForAsset(const AssetLocation& location) {
    return {location.assetName, location.assetLocationGroup};
}

std::string AssetLocationResolver::GetFullPathForAsset(const AssetLocation& location) {
    switch (location.type) {
    case AssetType::SellXTemplate: return "Assets/Export/Templates/" + location.assetName + ".prefab";
    case AssetType::SellXBadge: return "Assets/Export/Badges/" + location.assetName + ".prefab";
    case AssetType::GearAsset: {
        // Gear names come from remote data like bundle names do, and end up in a path.
        const auto& names = location.extraNames;
        // Gear needs two names, a folder and a file: "a" and "b" give
        // "Assets/Export/Gears/a/b.prefab". Fewer names or one that fails the check raise an
        // exception; further names are ignored.
        if (names.size() < 2 || !IsSafeAssetName(names[0]) || !IsSafeAssetName(names[1])) {
            throw platform::KeyNotFoundException("Cannot get asset path for location " +
                                                 std::to_string(static_cast<int32_t>(location.assetLocationGroup)) +
                                                 " (asset=" + location.assetName + ")");
        }
        return "Assets/Export/Gears/" + names[0] + "/" + names[1] + ".prefab";
    }
    }
    // Reached just for a type without a case above, such as a number cast to the enum.
    throw platform::ArgumentOutOfRangeException(
        "location", "Unspecified asset type " + std::to_string(static_cast<int32_t>(location.type)));
}

}  // namespace quorvex
