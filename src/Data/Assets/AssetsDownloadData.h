/*
 * Pairs an asset id with its location group, which is ClientAssets unless set.
 */
#pragma once

#include <string>

#include "Data/Assets/AssetLocationGroup.h"

namespace quorvex {

struct AssetsDownloadData {
    std::string assetId;
    AssetLocationGroup assetLocationGroup = AssetLocationGroup::ClientAssets;
};

}  // namespace quorvex
