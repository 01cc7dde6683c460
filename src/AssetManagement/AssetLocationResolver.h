#pragma once

#include <string>

#include "Data/Assets/AssetBundleLocation.h"
#include "Data/Assets/AssetLocation.h"

namespace quorvex {

class AssetLocationResolver {
public:
    // Each asset lives in a bundle named after it.
    static AssetBundleLocation GetBundleForAsset(const AssetLocation& location);
    static std::string GetFullPathForAsset(const AssetLocation& location);
};

}  // namespace quorvex
