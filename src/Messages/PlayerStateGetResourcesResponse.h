/*
 * Gathers eight 64-bit balances in one reply; gearDuplicates is a single number, not split by
 * rarity.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetResourcesResponse {
    int64_t coins = 0;
    int64_t energy = 0;
    int64_t gems = 0;
    int64_t experience = 0;
    int64_t remnant = 0;
    int64_t gearDuplicates = 0;
    int64_t silverCrateKeys = 0;
    int64_t goldCrateKeys = 0;
};

}  // namespace quorvex
