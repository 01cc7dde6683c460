#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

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

// Drops are spawned by these names.
inline constexpr auto BakedDropTypeNames = platform::MakeEnumNames<BakedDropType>({
    {BakedDropType::SmallGlomite, "SmallGlomite"},
    {BakedDropType::MediumGlomite, "MediumGlomite"},
    {BakedDropType::LargeGlomite, "LargeGlomite"},
    {BakedDropType::ExtraLargeGlomite, "ExtraLargeGlomite"},
    {BakedDropType::Armor, "Armor"},
    {BakedDropType::Speed, "Speed"},
    {BakedDropType::Coins, "Coins"},
    {BakedDropType::CoinChest, "CoinChest"},
    {BakedDropType::CoinPurse, "CoinPurse"},
    {BakedDropType::Health, "Health"},
    {BakedDropType::LuckyChest, "LuckyChest"},
    {BakedDropType::PickupChest, "PickupChest"},
    {BakedDropType::Freeze, "Freeze"},
    {BakedDropType::Invincibility, "Invincibility"},
    {BakedDropType::Attack, "Attack"},
});

}  // namespace quorvex
