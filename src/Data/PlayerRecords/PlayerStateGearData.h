#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quorvex {

// One owned gear item of the profile.
// The members are declared in the order the profile image stores them, which its reader relies on.
struct PlayerStateGearData {
    // Tells two copies of the same gear apart; the equipped-slot fields of the profile hold it.
    std::string id;
    std::string gearAssetId;
    std::string gearRarity;
    std::string gearType;
    std::string gearElementType;
    int32_t gearLevel = 0;
    bool newlyAdded = false;
    int32_t gearTier = 0;

    bool operator==(const PlayerStateGearData&) const = default;

    // A fresh common weapon at level and tier 0, as a new player is handed one.
    static PlayerStateGearData NewCommonWeapon(std::string id, std::string assetId) {
        PlayerStateGearData weapon;
        weapon.id = std::move(id);
        weapon.gearAssetId = std::move(assetId);
        weapon.gearRarity = "common";
        weapon.gearType = "Weapon";
        weapon.gearElementType = "plant";
        weapon.newlyAdded = true;
        return weapon;
    }
};

}  // namespace quorvex
