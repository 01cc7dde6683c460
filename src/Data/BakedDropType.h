#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class BakedDropType : int32_t {
    SmallGlomite = 0,
    MediumGlomite = 1,
    LargeGlomite = 2,
    ExtraLargeGlomite = 3,
    Armor = 4,
    Speed = 5,
    Coins = 6,
    CoinChest = 7,
    CoinPurse = 8,
    Health = 9,
    LuckyChest = 10,
    PickupChest = 11,
    Freeze = 12,
    Invincibility = 13,
    Attack = 14,
};

// The member's name, which is how drops are asked for.
std::string ToString(BakedDropType value);

}  // namespace quorvex
