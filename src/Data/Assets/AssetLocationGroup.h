/*
 * Numbers the asset location groups; ClientAssets is 0, so value-initialised fields start there.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class AssetLocationGroup : int32_t {
    ClientAssets = 0,
    SellX = 1,
    ChapterAssets = 2,
    GearAssets = 3,
};

std::string ToString(AssetLocationGroup group);

}  // namespace quorvex
