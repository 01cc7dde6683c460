#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class PowerupType : int32_t {
    Active = 0,
    Passive = 1,
    Evolution = 2,
    Pack = 3,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(PowerupType value);

}  // namespace quorvex
