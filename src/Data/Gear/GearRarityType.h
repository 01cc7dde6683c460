#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class GearRarityType : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(GearRarityType value);

}  // namespace quorvex
