/*
 * Returns duplicate counts for six rarities and can add them up.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetAllGearDuplicatesResponse {
    int64_t commonGearDuplicates = 0;
    int64_t uncommonGearDuplicates = 0;
    int64_t rareGearDuplicates = 0;
    int64_t epicGearDuplicates = 0;
    int64_t legendaryGearDuplicates = 0;
    int64_t mythicalGearDuplicates = 0;

    // Computed on demand; 4 common and 1 epic give 5. Extend it along with the fields.
    int64_t GetTotalGearDuplicates() const {
        return commonGearDuplicates + uncommonGearDuplicates + rareGearDuplicates + epicGearDuplicates +
               legendaryGearDuplicates + mythicalGearDuplicates;
    }
};

}  // namespace quorvex
