#pragma once

#include <cstdint>
#include <optional>

namespace quorvex {

// A worn piece of gear other than the weapon, as its level-up stands.
struct GearLevelCheck {
    int32_t rarity = 0;
    int32_t level = 1;
    int32_t maxLevel = 1;
    // What its next level costs, and what the wallets hold.
    int64_t coinsCost = 0;
    int64_t duplicatesCost = 0;
    int64_t coins = 0;
    int64_t duplicates = 0;
    // The worn weapon's rarity while the weapon can still be levelled; none for the starter
    // weapon or one at its top level.
    std::optional<int32_t> weaponRarity;
};

// Whether the piece is levelled now: its next level can be paid, and the duplicates it would take
// are not those of the weapon's rarity, which the weapon is levelled with first (a level-up to the
// top spends every duplicate it can).
inline bool LevelsGear(const GearLevelCheck& gear) {
    if (gear.level >= gear.maxLevel) return false;
    if (gear.coins < gear.coinsCost || gear.duplicates < gear.duplicatesCost) return false;
    return !gear.weaponRarity || *gear.weaponRarity != gear.rarity;
}

}  // namespace quorvex
