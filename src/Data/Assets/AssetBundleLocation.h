/*
 * Identifies an asset bundle by name and group; an unset group is ClientAssets, value 0.
 */
#pragma once

#include <string>

#include "Data/Assets/AssetLocationGroup.h"

namespace quorvex {

struct AssetBundleLocation {
    std::string bundleName;
    AssetLocationGroup group{};

    // "{group}/{bundle name}"
    std::string ToString() const;
};

}  // namespace quorvex
