/*
 * Builds the messages for failed weapon set-up and configuration lookups. Most share one shape,
 * the owner in brackets and then what was missing, and the lookup messages end with the
 * configuration to check.
 */
#include "Level/Weapons/WeaponErrors.h"

#include "platform/compat/Format.h"

namespace quorvex::WeaponErrors {

std::string WeaponPrefabWithoutBase() {
    return "[PlayerCombatSystem] : Weapon prefab does not have a WeaponComponentBase.";
}

std::string WallWithoutReferences() { return "[BulletComponentBase] : You should use WallReferencesProvider on walls."; }

std::string BatFlamesPrefabMissing() { return "[WeaponBatController] : Evolution Flames Prefab is missing."; }

std::string DataNotFound(const std::string& owner, const std::string& weapon) {
    // For the owner WeaponHammerController and the weapon hammer this gives
    // "[WeaponHammerController] : Data not found for hammer, please check
    // WeaponSystemConfiguration."
    return platform::Format("[{0}] : Data not found for {1}, please check {2}.", owner, weapon,
                            kWeaponSystemConfiguration);
}

std::string RarityNotFound(const std::string& owner, const std::string& weapon, GearRarityType rarity) {
    // The text names the rarity before the weapon, the reverse of the parameter order, so the
    // arguments are swapped here to match the numbered placeholders.
    return platform::Format("[{0}] : Data by current rarity: {1} not found for {2}, please check {3}.", owner,
                            ToString(rarity), weapon, kWeaponSystemConfiguration);
}

std::string LevelNotFound(const std::string& owner, const std::string& weapon, PresentationWeaponLevel level) {
    return platform::Format("[{0}] : Data by current level: {1} not found for {2}, please check {3}.", owner,
                            ToString(level), weapon, kWeaponSystemConfiguration);
}

std::string NoSpecialParameter(const std::string& owner, PresentationWeaponLevel level, GearRarityType rarity) {
    // Names level and rarity but not the weapon; only the owner tells which weapon it was.
    return platform::Format(
        "[{0}] : Data by current level: {1} and current rarity {2} has no special parameter, please check {3}.", owner,
        ToString(level), ToString(rarity), kWeaponSystemConfiguration);
}

}  // namespace quorvex::WeaponErrors
