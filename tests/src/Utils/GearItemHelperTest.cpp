/*
 * Checks lookups for gear: texts to enumerations and back, names split at underscores, searches in
 * owned gear, title keys and level costs. Most cases probe what comes back when nothing matches,
 * because these helpers answer with a default value, an empty text or an empty optional. The
 * records are built by hand in each test, so no state is shared between them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Utils/GearItemHelper.h"
#include "Utils/RemoteGearHelper.h"

using namespace quorvex;

TEST(GearItemHelper, TextsToEnumerationsAndBack) {
    EXPECT_EQ(GearItemHelper::FromStringToEnumRarity("mythical"), GearRarityType::Mythical);
    // This conversion is case-sensitive and falls back to Common, while the index lookup on the
    // next line accepts the same spelling.
    EXPECT_EQ(GearItemHelper::FromStringToEnumRarity("Epic"), GearRarityType::Common);
    EXPECT_EQ(GearItemHelper::GetGearRarityIndex("Epic"), 3);
    EXPECT_EQ(GearItemHelper::FromStringToEnumRarity(""), GearRarityType::Common);
    EXPECT_EQ(GearItemHelper::FromEnumToStringRarity(GearRarityType::Legendary), "legendary");
    // A number outside the enumeration is converted like the lowest rarity.
    EXPECT_EQ(GearItemHelper::FromEnumToStringRarity(static_cast<GearRarityType>(9)), "common");

    EXPECT_EQ(GearItemHelper::FromStringToEnumGearType("Footwear"), GearType::Footwear);
    EXPECT_EQ(GearItemHelper::FromStringToEnumGearType("weapon"), GearType::Weapon);
    EXPECT_EQ(GearItemHelper::FromStringToEnumGearType(""), GearType::Weapon);
    // Unknown type names convert to Weapon, which is why any unmatched text counts as a weapon
    // here.
    EXPECT_TRUE(GearItemHelper::IsWeapon("anything"));
    EXPECT_FALSE(GearItemHelper::IsWeapon("Headwear"));
    EXPECT_EQ(GearItemHelper::FromEnumToStringGearType(GearType::Eyewear), "Eyewear");
    EXPECT_EQ(GearItemHelper::FromEnumToStringGearType(static_cast<GearType>(8)), "Weapon");

    EXPECT_EQ(GearItemHelper::FromStringToEnumGearElementType("fire"), ElementType::Fire);
    EXPECT_EQ(GearItemHelper::FromStringToEnumGearElementType("Fire"), ElementType::Plant);
    EXPECT_EQ(GearItemHelper::GetAssetFolderNameFromGearType("Legwear"), "Legwear");
    EXPECT_EQ(GearItemHelper::GetAssetFolderNameFromGearType("Weapon"), "Weapons");
    // The folder lookup has no such fallback: a name in the wrong case gives an empty text.
    EXPECT_EQ(GearItemHelper::GetAssetFolderNameFromGearType("weapon"), "");
    EXPECT_EQ(GearItemHelper::GetBakedAssetFromGearType(GearType::Handwear), "generichandwear");
    EXPECT_EQ(GearItemHelper::GetBakedAssetFromGearType(GearType::Weapon), "bananagun");
    EXPECT_EQ(GearItemHelper::GetBakedAssetFromGearType(static_cast<GearType>(7)), "");
    EXPECT_EQ(GearItemHelper::GetMaxLevelForRarity(GearRarityType::Epic), 50);
    EXPECT_EQ(GearItemHelper::GetMaxLevelForRarity(static_cast<GearRarityType>(-1)), 10);

    EXPECT_TRUE(RemoteGearHelper::IsWeapon("goldenrevolver"));
    // This helper goes by its own names: bananagun is the baked asset of the weapon type above,
    // yet it is not a weapon here.
    EXPECT_FALSE(RemoteGearHelper::IsWeapon("bananagun"));
}

TEST(GearItemHelper, ObjectNamesSplitAtUnderscores) {
    EXPECT_EQ(GearItemHelper::GetGearDataFromButtonName("gear_button_abc"), "abc");
    EXPECT_EQ(GearItemHelper::GetGearDataFromButtonName("gear_button"), std::nullopt);
    // A button name must have exactly three parts, of which the last is returned.
    EXPECT_EQ(GearItemHelper::GetGearDataFromButtonName("a_b_c_d"), std::nullopt);
    EXPECT_EQ(GearItemHelper::GetGearTypeFromEmptySlot("EmptySlot_Headwear"), "Headwear");
    EXPECT_EQ(GearItemHelper::GetGearTypeFromEmptySlot("EmptySlot_Legwear_2"), "Legwear");
    // The underscore makes a second part, though an empty one. Without it there is no second part
    // and the result is an empty optional.
    EXPECT_EQ(GearItemHelper::GetGearTypeFromEmptySlot("EmptySlot_"), "");
    EXPECT_EQ(GearItemHelper::GetGearTypeFromEmptySlot("EmptySlot"), std::nullopt);
}

TEST(GearItemHelper, OwnedGearLookups) {
    // Builds a record with only its ids filled in, which is enough for comparisons that look at
    // the id.
    const auto withId = [](std::string id, std::string assetId = {}) {
        PlayerStateGearData gear;
        gear.id = std::move(id);
        gear.gearAssetId = std::move(assetId);
        return gear;
    };
    const std::vector<PlayerStateGearData> owned = {
        {"id1", "axe", "rare", "Weapon", "fire", 3, false, 0},
        {"id2", "cap", "epic", "Headwear", "acid", 1, true, 0},
        {"id1", "axe", "rare", "Weapon", "fire", 3, false, 0},
    };
    // The search goes by the asset id, here cap, and not by the record's own id.
    EXPECT_EQ(GearItemHelper::GetGearDataFromId("cap", owned).id, "id2");
    EXPECT_EQ(GearItemHelper::GetGearDataFromId("boot", owned), PlayerStateGearData{});
    // The count leaves out one match as the item itself: two records with id1 give 1, and an
    // unknown id gives -1.
    EXPECT_EQ(GearItemHelper::GetDuplicatesCount(owned, owned[0]), 1);
    EXPECT_EQ(GearItemHelper::GetDuplicatesCount(owned, withId("id9")), -1);
    EXPECT_FALSE(GearItemHelper::IsNewAddition(owned, owned[1]));
    EXPECT_TRUE(GearItemHelper::IsNewAddition(owned, withId("id9")));
    EXPECT_TRUE(GearItemHelper::CompareGearDataStructs(owned[0], withId("id1", "other")));
}

TEST(GearItemHelper, TitleKeyByRarityAndMythicalElement) {
    const GearData wear{"cap", "Headwear", {"T0", "T1", "T2", "T3", "T4", "T5"}, {"MPLANT", "MELEC", "MACID", "MFIRE"}};
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(wear, "rare", "fire"), "T2");
    // Mythical wear takes its title from the second list by element, where acid is at index 2.
    // Other rarities index the first list, so rare gives T2.
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(wear, "mythical", "acid"), "MACID");
    GearData weapon = wear;
    weapon.gearType = "Weapon";
    // A weapon ignores the element list, so mythical uses index 5 of the ordinary titles.
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(weapon, "mythical", "acid"), "T5");
    weapon.titleKeys = {"ONLY"};
    // Index 5 lies past a list of one, and the single entry is used.
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(weapon, "mythical", "acid"), "ONLY");
    const GearData shortMythical{"cap", "Headwear", {"T0"}, {"MPLANT"}};
    // Fire would be the fourth mythical title but only one exists, so the lookup goes back to the
    // ordinary titles.
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(shortMythical, "mythical", "fire"), "T0");
    EXPECT_EQ(GearItemHelper::GetTitleKeyForGear(GearData{}, "rare", "fire"), "");
}

TEST(GearItemHelper, CostsOfTheFirstIntervalHoldingTheLevel) {
    BaseGearLevelsData levels;
    levels.coinsCostIntervals = {{{0, 10}, 50}, {{10, 20}, 80}};
    using Costs = std::pair<int32_t, int32_t>;
    // Level 10 lies in both intervals and the first one wins, so the upper bound is inclusive.
    EXPECT_EQ(GearItemHelper::GetCostsForLevel(10, levels), Costs(50, 2));
    EXPECT_EQ(GearItemHelper::GetCostsForLevel(11, levels), Costs(80, 2));
    // Level 0 gets the default of 100 although the first interval starts at 0, and so does 21,
    // past the last one.
    EXPECT_EQ(GearItemHelper::GetCostsForLevel(0, levels), Costs(100, 2));
    EXPECT_EQ(GearItemHelper::GetCostsForLevel(21, levels), Costs(100, 2));
    levels.dupsCostIntervals = {{{5, 30}, 7}};
    // Coins and duplicates are looked up separately, each in its own intervals: level 6 costs 50
    // by the first list and 7 by the second.
    EXPECT_EQ(GearItemHelper::GetCostsForLevel(6, levels), Costs(50, 7));
}
