/*
 * Builds the text form of an asset location.
 */
#include "Data/Assets/AssetLocation.h"

namespace quorvex {

// Type SellXBadge with the name gold gives SellXBadge/gold; the group and extraNames are left out.
std::string AssetLocation::ToString() const { return quorvex::ToString(type) + "/" + assetName; }

}  // namespace quorvex
