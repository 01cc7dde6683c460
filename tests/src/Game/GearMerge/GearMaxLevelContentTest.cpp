#include <gtest/gtest.h>

#include <string>

#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Utils/GearItemHelper.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;

// The merge screen reads an item's maximum level from its design's cost table, the gear popup
// from its rarity: the shipped tables must end every rarity where its cap is.
TEST(GearMaxLevelContent, TheCostTablesEndAtTheRarityCaps) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<GearLevelsConfiguration>("Gear/GearLevelsConfiguration");
    ASSERT_FALSE(configuration.IsNull());
    GearMergeRules rules(configuration.Lock());
    const auto& designs = configuration->gearLevelDatas;
    ASSERT_GT(designs.Count(), 1u);
    int checked = 0;
    for (size_t d = 0; d < designs.Count(); ++d) {
        const std::string& design = designs.Keys()[d];
        const auto& rarities = designs.Values()[d].gearLevels;
        for (const GearRarityType rarity : rarities.Keys()) {
            SCOPED_TRACE(design + " " + GearItemHelper::FromEnumToStringRarity(rarity));
            PlayerStateGearData gear;
            gear.gearAssetId = design;
            gear.gearRarity = GearItemHelper::FromEnumToStringRarity(rarity);
            gear.gearLevel = 1;
            // The starter weapon never levels: the merge screen fixes its maximum at 1.
            if (design == "bananagun") {
                EXPECT_EQ(rules.GetMaxLevelForGear(gear), 1);
                continue;
            }
            EXPECT_EQ(rules.GetMaxLevelForGear(gear), GearItemHelper::GetMaxLevelForRarity(rarity));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
