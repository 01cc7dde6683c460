/*
 * Six gear rarities numbered in rising order, so comparing two values ranks them.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class GearRarityType : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
};

}  // namespace quorvex
