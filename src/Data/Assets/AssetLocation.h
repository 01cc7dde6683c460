/*
 * Identifies one asset by group, type and name, with a list for further names; unset enums start
 * at their zero members.
 */
#pragma once

#include <string>
#include <vector>

#include "Data/Assets/AssetLocationGroup.h"
#include "Data/Assets/AssetType.h"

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
