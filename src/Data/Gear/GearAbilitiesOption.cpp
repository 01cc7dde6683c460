/*
 * Turns a gear ability option into text through a constexpr table that pairs each enumerator with
 * its own spelling.
 */
#include "Data/Gear/GearAbilitiesOption.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// An enumerator added to the header needs a row here too; without one ToString finds no name and
// gives the number instead.
constexpr auto kGearAbilitiesOptionNames = platform::MakeEnumNames<GearAbilitiesOption>({
    {GearAbilitiesOption::PlusAttack, "PlusAttack"},
    {GearAbilitiesOption::PlusMaxHealth, "PlusMaxHealth"},
    {GearAbilitiesOption::MinusCooldownReduction, "MinusCooldownReduction"},
    {GearAbilitiesOption::ReloadTime, "ReloadTime"},
    {GearAbilitiesOption::BulletsRestoredAfterEnemyKilled, "BulletsRestoredAfterEnemyKilled"},
    {GearAbilitiesOption::PlusArmor, "PlusArmor"},
    {GearAbilitiesOption::PlusCritical, "PlusCritical"},
    {GearAbilitiesOption::Speed, "Speed"}
});

std::string ToString(GearAbilitiesOption value) { return kGearAbilitiesOptionNames.NameOrNumber(value); }

}  // namespace quorvex
