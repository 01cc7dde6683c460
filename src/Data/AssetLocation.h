/*
 * Identifies one asset by group, type and name; neither the group nor the extra names appear in
 * the ToString text.
 */
#pragma once

#include <string>
#include <vector>

#include "src/Data/AssetLocationGroup.h"
#include "src/Data/AssetType.h"

namespace quorvex {

struct AssetLocation {
    AssetLocationGroup assetLocationGroup{};
    std::string assetName;
    AssetType type{};
    std::vector<std::string> extraNames;

    // "{asset type}/{asset name}"
    std::string ToString() const;
};

}  // namespace quorvex
