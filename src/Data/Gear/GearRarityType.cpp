/*
 * Turns a gear rarity into text through a constexpr table: Epic gives "Epic", while a number
 * without a row, such as 6, gives "6".
 */
#include "Data/Gear/GearRarityType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kGearRarityTypeNames = platform::MakeEnumNames<GearRarityType>({
    {GearRarityType::Common, "Common"}, {GearRarityType::Uncommon, "Uncommon"}, {GearRarityType::Rare, "Rare"},
    {GearRarityType::Epic, "Epic"}, {GearRarityType::Legendary, "Legendary"}, {GearRarityType::Mythical, "Mythical"}
});

std::string ToString(GearRarityType value) { return kGearRarityTypeNames.NameOrNumber(value); }

}  // namespace quorvex
