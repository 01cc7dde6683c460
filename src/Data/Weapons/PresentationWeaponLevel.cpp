/*
 * Turns a weapon level into its name through a table built at compile time.
 */
#include "Data/Weapons/PresentationWeaponLevel.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kPresentationWeaponLevelNames = platform::MakeEnumNames<PresentationWeaponLevel>({
    {PresentationWeaponLevel::Level1, "Level1"}, {PresentationWeaponLevel::Level2, "Level2"},
    {PresentationWeaponLevel::Level3, "Level3"}, {PresentationWeaponLevel::Level4, "Level4"},
    {PresentationWeaponLevel::Level5, "Level5"}, {PresentationWeaponLevel::Evolution, "Evolution"}
});

// Levels start at 1, so a zero-initialised value has no row and gives "0", while 6 gives
// "Evolution".
std::string ToString(PresentationWeaponLevel value) { return kPresentationWeaponLevelNames.NameOrNumber(value); }

}  // namespace quorvex
