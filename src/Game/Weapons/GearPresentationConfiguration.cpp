#include "Game/Weapons/GearPresentationConfiguration.h"

namespace quorvex {

std::shared_ptr<const BaseWeaponData> GearPresentationConfiguration::FindWeaponData(const std::string& weaponId) const {
    if (weaponId == "bananagun") return bananaWeaponData;
    if (rangedWeapons.ContainsKey(weaponId)) return rangedWeapons.At(weaponId);
    if (rangedMeleeWeapons.ContainsKey(weaponId)) return rangedMeleeWeapons.At(weaponId);
    if (regularMeleeWeapons.ContainsKey(weaponId)) return regularMeleeWeapons.At(weaponId);
    return nullptr;
}

}  // namespace quorvex
