#pragma once

#include <cstdint>

namespace quorvex {

enum class GearType : int32_t {
    Headwear = 0,
    Eyewear = 1,
    Chestwear = 2,
    Handwear = 3,
    Legwear = 4,
    Footwear = 5,
    Weapon = 6,
};

}  // namespace quorvex
