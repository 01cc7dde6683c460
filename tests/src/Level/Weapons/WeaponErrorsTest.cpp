/*
 * Pins the wording of the weapon error messages, comparing each built text with a literal copy, so
 * a change to a message has to be made here as well.
 */
#include "Level/Weapons/WeaponErrors.h"

#include <gtest/gtest.h>

using namespace quorvex;

// The banana and axe rows repeat the same functions with different arguments, which shows that the
// class, the weapon id, the rarity and the level are all put into the text rather than fixed in
// it.
TEST(WeaponErrors, EveryConfigurationTextIsExact) {
    struct Case {
        // Holds the built text itself, so the comparison with the literal is by content and not by
        // address.
        std::string actual;
        const char* expected;
    };
    // Enum values appear by name in the messages: GearRarityType::Epic has to read "Epic" and
    // PresentationWeaponLevel::Level2 "Level2", so renaming what they print breaks these rows too.
    const std::vector<Case> cases = {
        {WeaponErrors::WeaponPrefabWithoutBase(),
         "[PlayerCombatSystem] : Weapon prefab does not have a WeaponComponentBase."},
        {WeaponErrors::WallWithoutReferences(), "[BulletComponentBase] : You should use WallReferencesProvider on walls."},
        {WeaponErrors::BatFlamesPrefabMissing(), "[WeaponBatController] : Evolution Flames Prefab is missing."},
        {WeaponErrors::DataNotFound("WeaponBananaController", "banana"),
         "[WeaponBananaController] : Data not found for banana, please check WeaponSystemConfiguration."},
        {WeaponErrors::RarityNotFound("WeaponBananaController", "banana", GearRarityType::Epic),
         "[WeaponBananaController] : Data by current rarity: Epic not found for banana, please check "
         "WeaponSystemConfiguration."},
        {WeaponErrors::LevelNotFound("WeaponBananaController", "banana", PresentationWeaponLevel::Level2),
         "[WeaponBananaController] : Data by current level: Level2 not found for banana, please check "
         "WeaponSystemConfiguration."},
        {WeaponErrors::DataNotFound("WeaponAxeController", "axe"),
         "[WeaponAxeController] : Data not found for axe, please check WeaponSystemConfiguration."},
        {WeaponErrors::RarityNotFound("WeaponAxeController", "axe", GearRarityType::Mythical),
         "[WeaponAxeController] : Data by current rarity: Mythical not found for axe, please check "
         "WeaponSystemConfiguration."},
        {WeaponErrors::LevelNotFound("WeaponAxeController", "axe", PresentationWeaponLevel::Evolution),
         "[WeaponAxeController] : Data by current level: Evolution not found for axe, please check "
         "WeaponSystemConfiguration."},
        {WeaponErrors::NoSpecialParameter("WeaponAxeController", PresentationWeaponLevel::Evolution,
                                          GearRarityType::Rare),
         "[WeaponAxeController] : Data by current level: Evolution and current rarity Rare has no special parameter, "
         "please check WeaponSystemConfiguration."},
    };
    // The check is not fatal, so one run reports every text that differs.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}
