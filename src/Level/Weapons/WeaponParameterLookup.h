#pragma once

#include <string>

#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"

namespace quorvex {

// The checked look-up of a weapon controller's parameters: a missing configuration, weapon,
// rarity or level throws KeyNotFoundException with the WeaponErrors text of the first missing
// step. `owner` is the class that looks; `shownName` is the weapon as the texts name it.
namespace WeaponParameterLookup {

const MeleeWeaponParameters& Melee(const WeaponSystemConfiguration* config, const std::string& owner,
                                   const std::string& weapon, GearRarityType rarity, PresentationWeaponLevel level);
const RangedWeaponParameters& Ranged(const WeaponSystemConfiguration* config, const std::string& owner,
                                     const std::string& weaponId, const std::string& shownName, GearRarityType rarity,
                                     PresentationWeaponLevel level);

}  // namespace WeaponParameterLookup

}  // namespace quorvex
