/*
 * Numbers the asset types; SellXTemplate is 0 and so the value-initialised default.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class AssetType : int32_t {
    SellXTemplate = 0,
    SellXBadge = 1,
    GearAsset = 2,
};

std::string ToString(AssetType type);

}  // namespace quorvex
