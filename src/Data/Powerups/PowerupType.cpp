/*
 * Maps the four power-up types to their names in a constexpr table, read by ToString.
 */
#include "Data/Powerups/PowerupType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kPowerupTypeNames = platform::MakeEnumNames<PowerupType>({
    {PowerupType::Active, "Active"},
    {PowerupType::Passive, "Passive"},
    {PowerupType::Evolution, "Evolution"},
    {PowerupType::Pack, "Pack"},
});

// For example, 3 gives "Pack" and 4, which has no entry, gives "4".
std::string ToString(PowerupType value) { return kPowerupTypeNames.NameOrNumber(value); }

}  // namespace quorvex
