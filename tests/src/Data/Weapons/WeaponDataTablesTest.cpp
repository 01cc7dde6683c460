/*
 * Looks up keys that were never set in the weapon and powerup tables and checks that each
 * exception names the key. The tables are filled with one entry each, and the failing reads are
 * kept as functions so that a single loop can run and check them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Data/Powerups/PowerupData.h"
#include "Data/Weapons/RangedWeaponData.h"
#include "platform/Exceptions.h"

using namespace quorvex;

// A designer table that lacks an entry names the missing key as written in the editor.
TEST(WeaponDataTables, AMissingEntryIsNamedInTheError) {
    RangedDataByRarity common;
    common.bulletData.dataByLevel.Set(PresentationWeaponLevel::Level1, {});
    RangedWeaponData weapon;
    weapon.dataByRarity.Set(GearRarityType::Common, common);
    PowerupData powerup;
    powerup.powerupDescriptionLocXKeys.Set(PowerupLevel::Level1, "POWERUP.DESC_1");

    const auto& bullets = weapon.dataByRarity.At(GearRarityType::Common).bulletData.dataByLevel;
    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // 9 has no name in the rarity enum, so its message carries the number, while the other keys
    // appear by their names.
    const Case cases[] = {
        {[&] { weapon.dataByRarity.At(GearRarityType::Epic); }, "Key Epic not found."},
        {[&] { weapon.dataByRarity.At(static_cast<GearRarityType>(9)); }, "Key 9 not found."},
        {[&] { bullets.At(PresentationWeaponLevel::Evolution); }, "Key Evolution not found."},
        {[&] { powerup.powerupDescriptionLocXKeys.At(PowerupLevel::Level3); }, "Key Level3 not found."},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            // Reached only when the read did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const platform::KeyNotFoundException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_EQ(powerup.powerupDescriptionLocXKeys.At(PowerupLevel::Level1), "POWERUP.DESC_1");
}
