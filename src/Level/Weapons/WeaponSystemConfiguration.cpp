/*
 * Looks up weapon tuning and describes its fields to the platform. Ranged and Melee walk three
 * nested tables, from weapon id to rarity to level, and return the parameters found there. Each
 * DescribeFields covers one layer of that nesting, so a new field needs a line in the layer that
 * holds it. Special parameters sit in a table of their own and may be absent.
 */
#include "Level/Weapons/WeaponSystemConfiguration.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {
// A new enum value needs a line here too, or ToString has no name to give for it.
constexpr auto kSpecialWeaponParametersNames = platform::MakeEnumNames<SpecialWeaponParameters>({
    {SpecialWeaponParameters::ShotgunRangeDistance, "ShotgunRangeDistance"},
    {SpecialWeaponParameters::ShotgunRangeDamage, "ShotgunRangeDamage"},
    {SpecialWeaponParameters::ShotgunMeleeDamage, "ShotgunMeleeDamage"},
    {SpecialWeaponParameters::ShotgunBulletsPerShot, "ShotgunBulletsPerShot"},
    {SpecialWeaponParameters::ShotgunSpreadAngle, "ShotgunSpreadAngle"},
    {SpecialWeaponParameters::AxeMiniSlashPercentOfBaseDamage, "AxeMiniSlashPercentOfBaseDamage"},
    {SpecialWeaponParameters::HammerLightningPercentOfBaseDamage, "HammerLightningPercentOfBaseDamage"},
    {SpecialWeaponParameters::HammerEvoLightningPercentOfBaseDamage, "HammerEvoLightningPercentOfBaseDamage"},
    {SpecialWeaponParameters::ShotgunExplosionDamagePercentage, "ShotgunExplosionDamagePercentage"},
    {SpecialWeaponParameters::ShotgunFireDamagePercentage, "ShotgunFireDamagePercentage"},
});
}  // namespace

// A value without a name in the table comes out as its number instead of failing.
std::string ToString(SpecialWeaponParameters value) { return kSpecialWeaponParametersNames.NameOrNumber(value); }

// Absence and a stored 0 look the same to the caller. TryGetValue is used because At would fail on
// a missing key, and most weapons have no use for another weapon's parameters.
float SpecialParameterOrZero(const SpecialWeaponParameterTable& table, SpecialWeaponParameters parameter) {
    float value = 0;
    return table.TryGetValue(parameter, value) ? value : 0;
}

// The strings are the names the fields are registered under and are separate from the C++
// identifiers: renaming a member does not rename its string.
void RangedWeaponParameters::DescribeFields(platform::Fields<RangedWeaponParameters>& fields) {
    fields.Add("damagePercentageOfBase", &RangedWeaponParameters::damagePercentageOfBase)
        .Add("additionalCriticalChancePercentage", &RangedWeaponParameters::additionalCriticalChancePercentage)
        .Add("reloadTimeInSeconds", &RangedWeaponParameters::reloadTimeInSeconds)
        .Add("negativeCdrPercentage", &RangedWeaponParameters::negativeCdrPercentage)
        .Add("magazineSize", &RangedWeaponParameters::magazineSize)
        .Add("specialWeaponParameters", &RangedWeaponParameters::specialWeaponParameters);
}

// Names differ from the ranged set for similar values, such as percentOfBaseDamage here and
// damagePercentageOfBase there, so lines cannot be copied between the two.
void MeleeWeaponParameters::DescribeFields(platform::Fields<MeleeWeaponParameters>& fields) {
    fields.Add("percentOfBaseDamage", &MeleeWeaponParameters::percentOfBaseDamage)
        .Add("criticalChance", &MeleeWeaponParameters::criticalChance)
        .Add("timeBetweenAttacksInSeconds", &MeleeWeaponParameters::timeBetweenAttacksInSeconds)
        .Add("negativeCdrPercentage", &MeleeWeaponParameters::negativeCdrPercentage)
        .Add("specialWeaponParameters", &MeleeWeaponParameters::specialWeaponParameters);
}

void RangedWeapon::DescribeFields(platform::Fields<RangedWeapon>& fields) {
    fields.Add("weaponParameters", &RangedWeapon::weaponParameters);
}

void MeleeWeapon::DescribeFields(platform::Fields<MeleeWeapon>& fields) {
    fields.Add("weaponParameters", &MeleeWeapon::weaponParameters);
}

// The inner table has the same name as the outer one in WeaponSystemConfiguration, but is keyed by
// rarity, not by weapon id.
void RangedWeaponConfigurationData::DescribeFields(platform::Fields<RangedWeaponConfigurationData>& fields) {
    fields.Add("rangedWeaponsDict", &RangedWeaponConfigurationData::rangedWeaponsDict)
        .Add("passivePowerupId", &RangedWeaponConfigurationData::passivePowerupId);
}

void MeleeWeaponConfigurationData::DescribeFields(platform::Fields<MeleeWeaponConfigurationData>& fields) {
    fields.Add("meleeWeaponsDict", &MeleeWeaponConfigurationData::meleeWeaponsDict)
        .Add("passivePowerupId", &MeleeWeaponConfigurationData::passivePowerupId);
}

// All three keys must exist: a weapon with an entry for one rarity only fails for the others, with
// no fallback to a lower rarity or level. The result refers into the configuration, so it must not
// be kept past the configuration or a change to its tables.
const RangedWeaponParameters& WeaponSystemConfiguration::Ranged(const std::string& weapon, GearRarityType rarity,
                                                                PresentationWeaponLevel level) const {
    return rangedWeaponsDict.At(weapon).rangedWeaponsDict.At(rarity).weaponParameters.At(level);
}

// Follows the same path as Ranged through the melee tables; an id present only among the ranged
// weapons fails at the first step.
const MeleeWeaponParameters& WeaponSystemConfiguration::Melee(const std::string& weapon, GearRarityType rarity,
                                                              PresentationWeaponLevel level) const {
    return meleeWeaponsDict.At(weapon).meleeWeaponsDict.At(rarity).weaponParameters.At(level);
}

// Describes the top layer only; the entries inside both dictionaries are covered by the
// DescribeFields of their own types.
void WeaponSystemConfiguration::DescribeFields(platform::Fields<WeaponSystemConfiguration>& fields) {
    fields.Add("bananaGunSprite", &WeaponSystemConfiguration::bananaGunSprite)
        .Add("rangedWeaponsDict", &WeaponSystemConfiguration::rangedWeaponsDict)
        .Add("meleeWeaponsDict", &WeaponSystemConfiguration::meleeWeaponsDict);
}

PLATFORM_REGISTER_TYPE(WeaponSystemConfiguration)

}  // namespace quorvex
