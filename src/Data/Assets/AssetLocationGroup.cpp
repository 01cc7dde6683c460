/*
 * Gives asset location groups their text names through a table built at compile time.
 */
#include "Data/Assets/AssetLocationGroup.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// A member added to the enum needs an entry here too, or ToString has no name for it.
constexpr auto kAssetLocationGroupNames = platform::MakeEnumNames<AssetLocationGroup>({
    {AssetLocationGroup::ClientAssets, "ClientAssets"}, {AssetLocationGroup::SellX, "SellX"},
    {AssetLocationGroup::ChapterAssets, "ChapterAssets"}, {AssetLocationGroup::GearAssets, "GearAssets"}
});

std::string ToString(AssetLocationGroup group) { return kAssetLocationGroupNames.NameOrNumber(group); }

}  // namespace quorvex
