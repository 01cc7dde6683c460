#pragma once

#include <memory>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Weapons/AxeWeaponData.h"
#include "Data/Weapons/BananaWeaponData.h"
#include "Data/Weapons/BatWeaponData.h"
#include "Data/Weapons/HammerWeaponData.h"
#include "Data/Weapons/RangedMeleeData.h"
#include "Data/Weapons/RangedWeaponData.h"
#include "Data/Weapons/RegularMeleeData.h"
#include "Data/Weapons/ShotgunWeaponData.h"

namespace quorvex {

// The weapons' templates and presentation data by weapon id, shared by the weapons.
class GearPresentationConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<std::string, platform::ObjectRef<platform::GameObject>> weaponPrefabs;
    platform::SerializableDictionary<std::string, std::shared_ptr<const RangedWeaponData>> rangedWeapons;
    platform::SerializableDictionary<std::string, std::shared_ptr<const RangedMeleeData>> rangedMeleeWeapons;
    platform::SerializableDictionary<std::string, std::shared_ptr<const RegularMeleeData>> regularMeleeWeapons;
    std::shared_ptr<const BananaWeaponData> bananaWeaponData;
    std::shared_ptr<const BatWeaponData> batWeaponData;
    std::shared_ptr<const AxeWeaponData> axeWeaponData;
    std::shared_ptr<const HammerWeaponData> hammerWeaponData;
    std::shared_ptr<const ShotgunWeaponData> shotgunWeaponData;

    // "bananagun" takes the banana's data; otherwise the first of the ranged, ranged-melee and
    // regular melee tables that holds the id; nullptr when none does.
    std::shared_ptr<const BaseWeaponData> FindWeaponData(const std::string& weaponId) const;

    static void DescribeFields(platform::Fields<GearPresentationConfiguration>& fields);
};

}  // namespace quorvex
