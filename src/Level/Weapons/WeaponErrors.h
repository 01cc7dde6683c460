#pragma once

#include <string>

#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/PresentationWeaponLevel.h"

namespace quorvex {

// The failure texts of the weapons' configuration and set-up checks, in one place so the table
// test reads them all.
namespace WeaponErrors {

inline constexpr const char* kWeaponSystemConfiguration = "WeaponSystemConfiguration";

std::string WeaponPrefabWithoutBase();
std::string WallWithoutReferences();
std::string BatFlamesPrefabMissing();

// "Data not found for {weapon}" and its rarity, level and special-parameter steps; `owner` is the
// class that looked.
std::string DataNotFound(const std::string& owner, const std::string& weapon);
std::string RarityNotFound(const std::string& owner, const std::string& weapon, GearRarityType rarity);
std::string LevelNotFound(const std::string& owner, const std::string& weapon, PresentationWeaponLevel level);
std::string NoSpecialParameter(const std::string& owner, PresentationWeaponLevel level, GearRarityType rarity);

}  // namespace WeaponErrors

}  // namespace quorvex
