/*
 * Holds the shotgun value that varies with rarity, 0 until set.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct ShotgunDataByRarity {
    float explosionDistance = 0;
};

}  // namespace quorvex
