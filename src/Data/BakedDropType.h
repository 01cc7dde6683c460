#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(BakedDropType value);
// Exact, case-sensitive member names only.
std::optional<BakedDropType> ParseBakedDropType(std::string_view name);
constexpr bool IsGlomite(BakedDropType type) {
    return type == BakedDropType::SmallGlomite || type == BakedDropType::MediumGlomite ||
           type == BakedDropType::LargeGlomite || type == BakedDropType::ExtraLargeGlomite;
}

}  // namespace quorvex
