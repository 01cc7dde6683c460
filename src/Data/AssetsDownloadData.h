/*
 * Pairs an asset id with its location group, which starts at zero.
 */
#pragma once

#include <string>

#include "src/Data/AssetLocationGroup.h"

namespace quorvex {

struct AssetsDownloadData {
    std::string assetId;
    AssetLocationGroup assetLocationGroup{};
};

}  // namespace quorvex
