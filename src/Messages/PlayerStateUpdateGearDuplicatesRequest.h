/*
 * Pairs one rarity with its amount, where the all-rarities request sends six counts.
 */
#pragma once

#include <cstdint>

#include "Data/Gear/GearRarityType.h"

namespace quorvex {

struct PlayerStateUpdateGearDuplicatesRequest {
    GearRarityType rarity{};
    int64_t amount = 0;
};

}  // namespace quorvex
