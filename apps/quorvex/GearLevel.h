#pragma once

#include <cstdint>

namespace quorvex {

// A worn piece of gear other than the weapon, as its next level-up stands.
struct GearLevelCheck {
    int32_t level = 1;
    int32_t maxLevel = 1;
    // What its next level costs, and what the wallets hold.
    int64_t coinsCost = 0;
    int64_t duplicatesCost = 0;
    int64_t coins = 0;
    int64_t duplicates = 0;
    // The duplicates of its rarity kept for the weapons of that rarity: what the next level of the
    // dearest of them costs.
    int64_t keptForWeapons = 0;
};

// Whether the piece goes up a level now: it can be paid from what is not kept for the weapons,
// which the player levels first.
inline bool LevelsGear(const GearLevelCheck& gear) {
    return gear.level < gear.maxLevel && gear.coins >= gear.coinsCost && gear.duplicates - gear.keptForWeapons >= gear.duplicatesCost;
}

}  // namespace quorvex
