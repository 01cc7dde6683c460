/*
 * Loads the weapon configuration from the repository's content and checks that a lookup succeeds
 * for each weapon, rarity and offered level listed here. A gap in the content makes Ranged or
 * Melee throw, which fails the test with the weapon and rarity in the message.
 */
#include "Level/Weapons/WeaponSystemConfiguration.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;

TEST(WeaponSystemConfiguration, TheContentCoversEveryRarityAndOfferedLevelOfEachWeapon) {
    platform::Runtime runtime;
    // Set before Load, so that the asset is looked up in the repository's content.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto config = platform::BuiltinAssets::Load<WeaponSystemConfiguration>("Weapons/WeaponSystemConfiguration");
    ASSERT_FALSE(config.IsNull());
    const std::vector<PresentationWeaponLevel> offered = {PresentationWeaponLevel::Level1, PresentationWeaponLevel::Level2,
                                                          PresentationWeaponLevel::Level3, PresentationWeaponLevel::Evolution};
    // The cast turns 0 to 5 into the six rarities, so a rarity added beyond 5 stays unchecked
    // until this bound grows.
    for (int r = 0; r <= 5; ++r) {
        const auto rarity = static_cast<GearRarityType>(r);
        for (const auto level : offered) {
            for (const char* weapon : {"handgun", "bananagun"}) {
                EXPECT_NO_THROW(config->Ranged(weapon, rarity, level)) << weapon << " " << ToString(rarity);
            }
            for (const char* weapon : {"axe", "bat", "hammer"}) {
                EXPECT_NO_THROW(config->Melee(weapon, rarity, level)) << weapon << " " << ToString(rarity);
            }
            EXPECT_TRUE(config->Melee("hammer", rarity, level)
                            .specialWeaponParameters.ContainsKey(SpecialWeaponParameters::HammerLightningPercentOfBaseDamage));
        }
        // The axe's slash and the hammer's second lightning entry are required at Evolution alone,
        // unlike the hammer entry above, which each offered level needs.
        EXPECT_TRUE(config->Melee("axe", rarity, PresentationWeaponLevel::Evolution)
                        .specialWeaponParameters.ContainsKey(SpecialWeaponParameters::AxeMiniSlashPercentOfBaseDamage));
        EXPECT_TRUE(config->Melee("hammer", rarity, PresentationWeaponLevel::Evolution)
                        .specialWeaponParameters.ContainsKey(SpecialWeaponParameters::HammerEvoLightningPercentOfBaseDamage));
    }
    EXPECT_FLOAT_EQ(config->Ranged("bananagun", GearRarityType::Common, PresentationWeaponLevel::Level1).damagePercentageOfBase,
                    0.8f);
}
