#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class PowerupLevel : int32_t {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Level4 = 3,
    Level5 = 4,
    Evolution = 5,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(PowerupLevel value);

}  // namespace quorvex
