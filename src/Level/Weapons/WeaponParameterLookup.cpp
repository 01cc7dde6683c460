/*
 * Finds a weapon's parameters by walking the configuration in a fixed order: weapon, rarity,
 * level. Melee and Ranged pick the dictionary to start from and turn a null configuration or an
 * unknown weapon into a null pointer; FindByLevel does the remaining steps and all the throwing.
 * The result refers into the configuration, so it must not be used after that object is gone.
 */
#include "Level/Weapons/WeaponParameterLookup.h"

#include "platform/Exceptions.h"

#include "Level/Weapons/WeaponErrors.h"

namespace quorvex::WeaponParameterLookup {
namespace {

// byRarity is null when the configuration or the weapon is missing.
template <typename ByRarity>
const auto& FindByLevel(const ByRarity* byRarity, const std::string& owner, const std::string& shownName,
                        GearRarityType rarity, PresentationWeaponLevel level) {
    if (!byRarity) throw platform::KeyNotFoundException(WeaponErrors::DataNotFound(owner, shownName));
    // Each At comes after its own ContainsKey, so the error names the step that failed: with a
    // known weapon and an absent rarity, the level is not looked at.
    if (!byRarity->ContainsKey(rarity)) {
        throw platform::KeyNotFoundException(WeaponErrors::RarityNotFound(owner, shownName, rarity));
    }
    const auto& byLevel = byRarity->At(rarity).weaponParameters;
    if (!byLevel.ContainsKey(level)) {
        throw platform::KeyNotFoundException(WeaponErrors::LevelNotFound(owner, shownName, level));
    }
    return byLevel.At(level);
}

}  // namespace

const MeleeWeaponParameters& Melee(const WeaponSystemConfiguration* config, const std::string& owner,
                                   const std::string& weapon, GearRarityType rarity, PresentationWeaponLevel level) {
    // The && stops at a null configuration before it is dereferenced.
    const bool known = config && config->meleeWeaponsDict.ContainsKey(weapon);
    return FindByLevel(known ? &config->meleeWeaponsDict.At(weapon).meleeWeaponsDict : nullptr, owner, weapon, rarity,
                       level);
}

const RangedWeaponParameters& Ranged(const WeaponSystemConfiguration* config, const std::string& owner,
                                     const std::string& weaponId, const std::string& shownName, GearRarityType rarity,
                                     PresentationWeaponLevel level) {
    const bool known = config && config->rangedWeaponsDict.ContainsKey(weaponId);
    // The dictionary is searched by weaponId, while shownName goes into the error texts alone.
    return FindByLevel(known ? &config->rangedWeaponsDict.At(weaponId).rangedWeaponsDict : nullptr, owner, shownName,
                       rarity, level);
}

}  // namespace quorvex::WeaponParameterLookup
