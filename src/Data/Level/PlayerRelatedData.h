/*
 * Plain value holding the player's health, tier progress, pickup counts and run flags, each zero
 * or false until filled.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// The player's side of a running level's saved state.
struct PlayerRelatedData {
    float playerCurrentHp = 0;
    float playerGlomitesGainPercent = 0;
    float playerGlomitesGainRange = 0;
    uint16_t playerCurrentTier = 0;
    float playerCurrentTierProgress = 0;
    bool hasTakenDamageThisRun = false;
    int32_t chestsCollectedThisRun = 0;
    int32_t healthPacksCollectedThisRun = 0;
    bool hasBeenInvincibleThisRun = false;
    bool hasReRolledPowerupSelectionThisRun = false;

    // Compares member by member, floats exactly, so a copy holding a NaN differs even from itself.
    bool operator==(const PlayerRelatedData&) const = default;
};

}  // namespace quorvex
