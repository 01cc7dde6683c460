/*
 * Defines the tuning data of the weapons as nested tables: the asset maps a weapon id to its
 * configuration, that maps a rarity to a weapon, and that maps a level to its parameters. Ranged
 * and melee weapons have parallel types with different parameters. Values that matter to
 * particular weapons go into a table keyed by SpecialWeaponParameters, read through
 * SpecialParameterOrZero, so they need no field of their own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Gear/GearRarityType.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/Weapons/PresentationWeaponLevel.h"

namespace platform {
// Declared only, which is enough for the reference parameters below and keeps the full header out
// of this one.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The numbers are written out so that inserting or reordering a name does not shift the others.
enum class SpecialWeaponParameters : int32_t {
    ShotgunRangeDistance = 0,
    ShotgunRangeDamage = 1,
    ShotgunMeleeDamage = 2,
    // Stored as a float like the rest; the shotgun drops the fraction when it reads it.
    ShotgunBulletsPerShot = 3,
    // The step between neighbouring pellets, not the width of the whole fan: three pellets at 10
    // span 20.
    ShotgunSpreadAngle = 4,
    AxeMiniSlashPercentOfBaseDamage = 5,
    HammerLightningPercentOfBaseDamage = 6,
    HammerEvoLightningPercentOfBaseDamage = 7,
    // A factor despite its name: the shotgun multiplies base damage by it without dividing by 100,
    // so 0.5 on a base of 10 deals 5.
    ShotgunExplosionDamagePercentage = 8,
    // Applied as a plain factor as well, to the damage passed to the burn.
    ShotgunFireDamagePercentage = 9,
};

std::string ToString(SpecialWeaponParameters value);

using SpecialWeaponParameterTable = platform::SerializableDictionary<SpecialWeaponParameters, float>;

// The value of an optional special parameter: 0 when it is absent.
float SpecialParameterOrZero(const SpecialWeaponParameterTable& table, SpecialWeaponParameters parameter);

struct RangedWeaponParameters {
    // A bonus on the player's damage (0.25 adds a quarter); the banana takes it as the whole factor.
    float damagePercentageOfBase = 0;
    float additionalCriticalChancePercentage = 0;
    float reloadTimeInSeconds = 0;
    float negativeCdrPercentage = 0;
    // 0 or less: no magazine.
    int32_t magazineSize = 0;
    // Holds only the parameters this weapon needs; the shotgun reads its pellet count, spread and
    // damage factors from here.
    SpecialWeaponParameterTable specialWeaponParameters;

    static void DescribeFields(platform::Fields<RangedWeaponParameters>& fields);
};

// Has no magazine or reload fields; pacing is given by the time between attacks.
struct MeleeWeaponParameters {
    float percentOfBaseDamage = 0;
    float criticalChance = 0;
    float timeBetweenAttacksInSeconds = 0;
    float negativeCdrPercentage = 0;
    SpecialWeaponParameterTable specialWeaponParameters;

    static void DescribeFields(platform::Fields<MeleeWeaponParameters>& fields);
};

using RangedLevelTable = platform::SerializableDictionary<PresentationWeaponLevel, RangedWeaponParameters>;
using MeleeLevelTable = platform::SerializableDictionary<PresentationWeaponLevel, MeleeWeaponParameters>;

struct RangedWeapon {
    RangedLevelTable weaponParameters;
    static void DescribeFields(platform::Fields<RangedWeapon>& fields);
};

struct MeleeWeapon {
    MeleeLevelTable weaponParameters;
    static void DescribeFields(platform::Fields<MeleeWeapon>& fields);
};

struct RangedWeaponConfigurationData {
    platform::SerializableDictionary<GearRarityType, RangedWeapon> rangedWeaponsDict;
    // The braces zero the id, so an unset one has a defined value.
    PowerupId passivePowerupId{};
    static void DescribeFields(platform::Fields<RangedWeaponConfigurationData>& fields);
};

struct MeleeWeaponConfigurationData {
    platform::SerializableDictionary<GearRarityType, MeleeWeapon> meleeWeaponsDict;
    PowerupId passivePowerupId{};
    static void DescribeFields(platform::Fields<MeleeWeaponConfigurationData>& fields);
};

// The tuning of every weapon by weapon id, rarity and presentation level.
class WeaponSystemConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<platform::Sprite> bananaGunSprite;
    // Keyed by weapon id; the table of the same name inside each entry is keyed by rarity.
    platform::SerializableDictionary<std::string, RangedWeaponConfigurationData> rangedWeaponsDict;
    platform::SerializableDictionary<std::string, MeleeWeaponConfigurationData> meleeWeaponsDict;

    // Key-not-found failures of the dictionaries when a step is missing.
    const RangedWeaponParameters& Ranged(const std::string& weapon, GearRarityType rarity,
                                         PresentationWeaponLevel level) const;
    // Returns a reference into the asset, so the asset must outlive its use.
    const MeleeWeaponParameters& Melee(const std::string& weapon, GearRarityType rarity,
                                       PresentationWeaponLevel level) const;

    static void DescribeFields(platform::Fields<WeaponSystemConfiguration>& fields);
};

}  // namespace quorvex
