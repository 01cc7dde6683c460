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

// Every slot of the character, in the order above.
inline constexpr GearType AllGearTypes[] = {GearType::Headwear, GearType::Eyewear,  GearType::Chestwear, GearType::Handwear,
                                            GearType::Legwear,  GearType::Footwear, GearType::Weapon};

}  // namespace quorvex
