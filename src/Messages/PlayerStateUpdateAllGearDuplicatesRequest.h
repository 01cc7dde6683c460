/*
 * Sends six per-rarity duplicate counts at once, so a count the caller leaves unset goes out as
 * zero, not as absent.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateUpdateAllGearDuplicatesRequest {
    int64_t commonGearDuplicates = 0;
    int64_t uncommonGearDuplicates = 0;
    int64_t rareGearDuplicates = 0;
    int64_t epicGearDuplicates = 0;
    int64_t legendaryGearDuplicates = 0;
    int64_t mythicalGearDuplicates = 0;
};

}  // namespace quorvex
