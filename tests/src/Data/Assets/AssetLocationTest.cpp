/*
 * Checks the text forms of the two location types: a bundle location prints its group and name, an
 * asset location its asset type and name.
 */
#include "Data/Assets/AssetLocation.h"

#include <gtest/gtest.h>

#include "Data/Assets/AssetBundleLocation.h"

using namespace quorvex;

TEST(AssetLocation, TextFormsAreKindSlashName) {
    EXPECT_EQ((AssetBundleLocation{"sellx_common", AssetLocationGroup::SellX}).ToString(), "SellX/sellx_common");
    EXPECT_EQ((AssetBundleLocation{"forest", AssetLocationGroup::ChapterAssets}).ToString(), "ChapterAssets/forest");
    // The group GearAssets and the path parts do not show up in the text.
    EXPECT_EQ((AssetLocation{AssetLocationGroup::GearAssets, "axe", AssetType::GearAsset, {"Weapons", "axe"}}).ToString(),
              "GearAsset/axe");
    EXPECT_EQ((AssetLocation{AssetLocationGroup::SellX, "promo", AssetType::SellXBadge, {}}).ToString(), "SellXBadge/promo");
}
