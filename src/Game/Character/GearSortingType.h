#pragma once

#include <cstdint>

namespace quorvex {

// The inventory's order, each descending.
enum class GearSortingType : int32_t {
    Level = 0,
    Rarity = 1,
    ElementType = 2,
};

}  // namespace quorvex
