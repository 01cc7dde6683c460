#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class PresentationWeaponLevel : int32_t {
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Evolution = 6,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(PresentationWeaponLevel value);

}  // namespace quorvex
