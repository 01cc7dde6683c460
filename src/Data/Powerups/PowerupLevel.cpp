/*
 * Pairs each power-up level with its name in a constexpr table, which ToString reads to turn a
 * level into text.
 */
#include "Data/Powerups/PowerupLevel.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kPowerupLevelNames = platform::MakeEnumNames<PowerupLevel>({
    {PowerupLevel::Level1, "Level1"}, {PowerupLevel::Level2, "Level2"}, {PowerupLevel::Level3, "Level3"},
    {PowerupLevel::Level4, "Level4"}, {PowerupLevel::Level5, "Level5"}, {PowerupLevel::Evolution, "Evolution"}
});

// Level numbers start at 0, so 4 gives "Level5", 5 gives "Evolution" and 6 gives "6".
std::string ToString(PowerupLevel value) { return kPowerupLevelNames.NameOrNumber(value); }

}  // namespace quorvex
