/*
 * Turns a baked drop type into its text name through a table built at compile time.
 */
#include "Data/BakedDropType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// All fifteen members are listed. Since drops are asked for by this text, changing a spelling here
// changes what is asked for, not just a label.
constexpr auto kBakedDropTypeNames = platform::MakeEnumNames<BakedDropType>({
    {BakedDropType::SmallGlomite, "SmallGlomite"}, {BakedDropType::MediumGlomite, "MediumGlomite"},
    {BakedDropType::LargeGlomite, "LargeGlomite"}, {BakedDropType::ExtraLargeGlomite, "ExtraLargeGlomite"},
    {BakedDropType::Armor, "Armor"}, {BakedDropType::Speed, "Speed"}, {BakedDropType::Coins, "Coins"},
    {BakedDropType::CoinChest, "CoinChest"}, {BakedDropType::CoinPurse, "CoinPurse"}, {BakedDropType::Health, "Health"},
    {BakedDropType::LuckyChest, "LuckyChest"}, {BakedDropType::PickupChest, "PickupChest"},
    {BakedDropType::Freeze, "Freeze"}, {BakedDropType::Invincibility, "Invincibility"}, {BakedDropType::Attack, "Attack"}
});

std::string ToString(BakedDropType value) { return kBakedDropTypeNames.NameOrNumber(value); }

}  // namespace quorvex
