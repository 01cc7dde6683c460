/*
 * Gives asset types their text names.
 */
#include "Data/Assets/AssetType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// Keep this in step with the enum; these names become the first part of AssetLocation::ToString.
constexpr auto kAssetTypeNames = platform::MakeEnumNames<AssetType>({
    {AssetType::SellXTemplate, "SellXTemplate"}, {AssetType::SellXBadge, "SellXBadge"},
    {AssetType::GearAsset, "GearAsset"}
});

std::string ToString(AssetType type) { return kAssetTypeNames.NameOrNumber(type); }

}  // namespace quorvex
